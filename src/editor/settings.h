// The user's settings, kept as the bytes of the editor's settings file, and the colour sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/text_file.h"
#include "platform/drives.h"
#include "screen/colour.h"
#include "support/memory.h"

namespace zarn::editor {

// Two bytes of the settings file, the low one first; a signed number.
struct SettingsWord {
  int byte;
};

struct SettingsLayout {
  int size;
  SettingsWord port;
  SettingsWord colourSet;
  int colourMaps;                // the foreground map, then the background map
  support::Table colourRecords;  // five, or three of which the first serves every sheet
  int leadingFlags = 0;          // so many words at the start must be 0 or 1
};

// In the order of a settings file that has five colour records.
enum class Colours { kMainSheet, kMenus, kSheets, kBoxes, kPanels };

class Settings {
 public:
  Settings(const SettingsLayout& layout, screen::ColourForm form, const TextFile& texts);

  // False when the file is missing or short, or holds a value that names nothing. All settings
  // are then 0, with the colours of set 0.
  bool ReadSettings(platform::Drives& drives, const std::string& path);
  // Leaves a file alone that says the same already. A failure is not reported.
  void WriteSettings(platform::Drives& drives, const std::string& path) const;

  int Get(SettingsWord word) const;
  void Set(SettingsWord word, int value);
  support::Memory Bytes() { return record_; }

  int Port() const { return Get(layout_.port); }  // 0 is COM1
  void SetPort(int port) { Set(layout_.port, port); }

  int ColourSet() const { return Get(layout_.colourSet); }
  void LoadColourSet(int number);
  screen::ColourMap Map() const;
  screen::ColourRecord Record(Colours use) const;

 private:
  bool Sound() const;
  support::Block MapAt(int index) const;

  SettingsLayout layout_;
  screen::ColourForm form_;
  const TextFile& texts_;
  std::vector<std::uint8_t> record_;
};

}  // namespace zarn::editor
