// The list of a directory's files, with a side panel that tells what each of them holds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/environment.h"
#include "editor/files/data_files.h"
#include "editor/items/item_table.h"
#include "editor/sheets/control.h"

namespace zarn::editor {

using FileAction = std::function<void(const std::string& name)>;

// True for a key that may stand in a file's name or path, and for a character that the screen
// lacks, which the name's field then refuses.
bool IsNameCharacter(const TextFile& texts, platform::KeyCode code);

class FileBrowser {
 public:
  FileBrowser(Environment& environment, const Document& document, DataFiles& files,
              ItemTable& items, Sheets& sheets, Control& control);

  // Lists the data directory, as a child of the current sheet.
  void Open(std::string mask, FileAction onPick);
  // Lists it again, when the browser is open.
  void Relist();

 private:
  struct Row {
    platform::DirEntry entry;
    std::optional<std::string> preview;  // read when the row first comes into view
  };

  void ListDirectory();
  void Show(int cursorRow);
  std::string RowItem(const Cell& cell);
  bool EnterDirectory(const std::string& name);
  screen::Window* PreviewPanel(screen::Window& list);
  void DrawPreview(screen::Window& list);

  const EditorProfile& profile_;
  const TextFile& texts_;
  platform::Drives& drives_;
  screen::Screen& screen_;
  screen::Keyboard& keyboard_;
  const Document& document_;
  DataFiles& files_;
  Sheets& sheets_;
  Control& control_;
  std::string mask_;
  FileAction onPick_;
  std::vector<Row> rows_;
};

}  // namespace zarn::editor
