#include "editor/files/data_files.h"

#include "screen/markup.h"
#include "support/format.h"

namespace zarn::editor {

using platform::DirRecord;
using platform::FileMode;

DataFiles::DataFiles(Parts parts, std::string_view extension)
    : parts_(parts),
      extension_(extension),
      currentName_("NONAME" + extension_),
      directory_(parts_.drives.StartDir()) {}

std::string DataFiles::PathOf(std::string_view name) const {
  return platform::MakeFullPath(directory_, name);
}

std::optional<DirRecord> DataFiles::Resolve(const DirRecord& directory) const {
  const bool relative = !directory.path.starts_with('\\');
  if (relative && parts_.drives.ChangeToDir(directory_)) return std::nullopt;
  if (parts_.drives.ChangeToDir(directory)) return std::nullopt;
  return parts_.drives.GetCurrentDir();
}

void DataFiles::LoadAtStart(const platform::FileArgument& file) {
  const std::optional<DirRecord> directory = Resolve(file.directory);
  if (!directory) return parts_.messages.Show("Rdirerr");
  directory_ = *directory;
  if (file.name.empty()) return;
  // A file that is there becomes the current one only by loading; one that is refused must not
  // be replaced by a save that the dealer did not aim at it.
  if (!parts_.drives.FileExists(PathOf(file.name))) currentName_ = file.name;
  LoadFileAction(file.name, true);
}

void DataFiles::LoadFileMenu(const std::string& name) {
  parts_.questions.ConfirmIf(parts_.changes.Modified(), "Aload",
                             [=, this] { LoadFileAction(name); });
}

void DataFiles::SaveFileMenu(const std::string& name) {
  parts_.questions.ConfirmIf(parts_.drives.FileExists(PathOf(name)), "Asave",
                             [=, this] { SaveFileAction(name); });
}

void DataFiles::DeleteFileMenu(const std::string& name, Action afterwards) {
  const std::string path = PathOf(name);
  if (!parts_.drives.FileExists(path)) return parts_.messages.Show("Rfnerr");
  parts_.questions.ConfirmAbout("Adel", name, [this, path, afterwards = std::move(afterwards)] {
    if (parts_.drives.RemoveFile(path)) return parts_.messages.ShowFailure({"Rfkerr"});
    afterwards();
  });
}

void DataFiles::LoadFileAction(const std::string& name, bool atStart) {
  const std::string path = PathOf(name);
  if (!parts_.drives.FileExists(path)) return parts_.messages.Show("Rfnerr");
  parts_.messages.Show("Rwait");
  parts_.sheets.ShowNow();
  const auto contents = parts_.drives.ReadFile(path, FileMode::kBinary);
  if (!contents) {
    parts_.document.LoadRefused();
    const bool tooLarge = contents.Error() == platform::FileError::kTooLarge;
    return parts_.messages.ShowFailure(tooLarge ? parts_.document.DamagedFile() : Report{"Rfrerr"});
  }
  if (const Failure failure = parts_.document.Load(*contents)) {
    // The start ends with that box by itself.
    if (atStart && failure->box == "Einierr" && !parts_.document.HasInitialImage()) {
      return parts_.messages.Clear();
    }
    return parts_.messages.ShowFailure(failure->Or("Rfrerr"));
  }
  Completed(" Loading completed: %s", name);
}

void DataFiles::SaveFileAction(const std::string& name) {
  const std::string path = PathOf(name);
  if (parts_.drives.IsDevice(path)) return parts_.messages.ShowFailure({"Rfderr"});
  const std::optional<std::string> text = parts_.document.FileText();
  if (!text) return parts_.messages.ShowFailure({"Rfwini"});
  if (parts_.drives.WriteFile(path, *text, FileMode::kText)) {
    return parts_.messages.ShowFailure({"Rfwerr"});
  }
  Completed(" Saving completed: %s", name);
}

void DataFiles::Completed(std::string_view format, const std::string& name) {
  currentName_ = name;
  parts_.changes.SetModified(false);
  parts_.control.BackToHomeAction();
  parts_.messages.ShowMessage(support::Format(format, screen::EscapeMarkup(name)));
}

}  // namespace zarn::editor
