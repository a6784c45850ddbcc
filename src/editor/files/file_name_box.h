// The box in which the user names a file, a mask or a directory.
#pragma once

#include <string>
#include <string_view>

#include "editor/environment.h"
#include "editor/files/data_files.h"
#include "editor/files/file_browser.h"

namespace zarn::editor {

// In the order of the File menu.
enum class FilePurpose { kLoad, kSave, kDelete };

class FileNameBox {
 public:
  FileNameBox(Environment& environment, DataFiles& files, FileBrowser& browser, ItemTable& items,
              const Tools& tools);

  // The caption is that of the menu entry which opens the box.
  void Open(FilePurpose purpose, std::string_view caption);

 private:
  std::string Mask() const { return "*" + files_.Extension(); }
  std::string NameItem(const Cell& cell);
  void Edit(const Cell& cell);
  void Take(std::string text);
  void Browse();
  void Act(const std::string& name);

  const EditorProfile& profile_;
  platform::Drives& drives_;
  DataFiles& files_;
  FileBrowser& browser_;
  const Tools& tools_;
  FilePurpose purpose_ = FilePurpose::kLoad;
  std::string name_;  // or a mask
};

}  // namespace zarn::editor
