// The numbers, names and switches that set one editor's build of the framework apart.
#pragma once

#include <optional>
#include <string_view>

#include "editor/ids.h"
#include "editor/settings.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace zarn::editor {

enum class MakerSwitch {
  kNone,
  kWholeWord,   // the option word is the maker word and nothing else
  kInsideWord,  // the maker word stands anywhere among the option letters
};

struct CommandLineForm {
  MakerSwitch makerSwitch = MakerSwitch::kNone;
  bool readsAtStart = false;             // knows "/C"
  bool portOptionNeedsSettings = false;  // "/P" is dropped when the settings file is unreadable
};

struct FrameworkSlots {
  // The menus follow one another as the bar lists them, and the second is the sheet menu.
  SheetId SheetMenu() const { return firstMenu.sheet + 1; }

  Slot menuBar;
  Slot firstMenu;
  Slot question;
  Slot fileName;
  Slot browser;
  Slot list;  // the last sheet of the table
};

enum class DateStyle { kMonthName, kMonthNumber };

struct BrowserForm {
  int y = 9;
  int maxRows = 120;
  DateStyle dates = DateStyle::kMonthNumber;
  int previewWidth = 0;  // 0 for a browser without side panel
};

// A colour that is redefined for as long as the editor has the screen.
struct PaletteChange {
  int number;
  int colour;
  int standardColour;
};

struct EditorProfile {
  std::string_view program;  // also the name of its text, settings, exchange and lock files
  std::string_view dataExtension;
  std::string_view exchangeExtension;
  std::string_view transferProgram;
  screen::ScreenBuildParams screen;
  SettingsLayout settings;
  CommandLineForm commandLine;
  FrameworkSlots slots;
  BrowserForm browser;
  int dialogHintPage = 4;  // of the menus, the boxes and the pop-up lists
  int messageLength = 90;
  int boxMargin = 4;  // screen rows that a message box leaves free
  screen::AltCharacters altCharacters = screen::AltCharacters::kCharacter;
  std::optional<PaletteChange> palette;
};

}  // namespace zarn::editor
