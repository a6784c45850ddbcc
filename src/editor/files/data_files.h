// The data directory and the current file, and loading, saving and deleting data files.
#pragma once

#include <string>

#include "editor/changes.h"
#include "editor/dialogs/messages.h"
#include "editor/dialogs/questions.h"
#include "editor/document.h"
#include "editor/sheets/control.h"
#include "platform/drives.h"

namespace zarn::editor {

// Every name is that of a file in the data directory.
class DataFiles {
 public:
  struct Parts {
    platform::Drives& drives;
    Document& document;
    Changes& changes;
    Messages& messages;
    Questions& questions;
    Sheets& sheets;
    Control& control;
  };

  DataFiles(Parts parts, std::string_view extension);

  const std::string& Extension() const { return extension_; }
  const std::string& CurrentName() const { return currentName_; }
  const platform::DirRecord& Directory() const { return directory_; }
  std::string PathOf(std::string_view name) const;

  // A directory in its full form, or nothing when it cannot be entered. A relative one starts
  // from the data directory.
  std::optional<platform::DirRecord> Resolve(const platform::DirRecord& directory) const;
  void SetDirectory(platform::DirRecord directory) { directory_ = std::move(directory); }

  // The file named on the command line: it is the current one when it loads, and also when it
  // does not exist yet, so that a save makes it. When it is not loaded for want of the initial
  // image, the box at the end of the start tells.
  void LoadAtStart(const platform::FileArgument& file);

  // These ask first when something would be lost.
  void LoadFileMenu(const std::string& name);
  void SaveFileMenu(const std::string& name);
  void DeleteFileMenu(const std::string& name, Action afterwards);

 private:
  void LoadFileAction(const std::string& name, bool atStart = false);
  void SaveFileAction(const std::string& name);
  void Completed(std::string_view format, const std::string& name);

  Parts parts_;
  std::string extension_;
  std::string currentName_;
  platform::DirRecord directory_;
};

}  // namespace zarn::editor
