#include "editor/files/file_name_box.h"

#include "editor/items/line_editor.h"
#include "screen/markup.h"
#include "support/arithmetic.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using support::Count;

constexpr int kWidth = 78;
constexpr std::string_view kEllipsis = "...";

// A path that is too long for the box shows its end.
std::string Shortened(const std::string& path) {
  if (Count(path) <= kWidth) return path;
  return std::string(kEllipsis) + path.substr(path.size() - kWidth + kEllipsis.size());
}

}  // namespace

FileNameBox::FileNameBox(Environment& environment, DataFiles& files, FileBrowser& browser,
                         ItemTable& items, const Tools& tools)
    : profile_(environment.profile),
      drives_(environment.pc.drives),
      files_(files),
      browser_(browser),
      tools_(tools) {
  items.Add({{profile_.slots.fileName.item, kWidth,
              [this](const Cell& cell) { return NameItem(cell); }}});
}

void FileNameBox::Open(FilePurpose purpose, std::string_view caption) {
  purpose_ = purpose;
  name_ = purpose == FilePurpose::kSave ? files_.CurrentName() : Mask();
  const Slot slot = profile_.slots.fileName;
  tools_.sheets.DefineSheet({.id = slot.sheet,
                             .kind = SheetKind::kBox,
                             .place = {1, 6},
                             .headerLines = 1,
                             .items = {slot.item},
                             .hintPage = profile_.dialogHintPage,
                             .titleLines = {support::Format(" `iFile Name`Z (%s)", caption)}});
  tools_.control.PostControlCommand(slot.sheet, ControlCommand::kChild, SheetState::kActive);
  if (purpose == FilePurpose::kDelete) {
    tools_.control.CarryOutCommand();
    Browse();
  }
}

std::string FileNameBox::NameItem(const Cell& cell) {
  if (cell.key == key::kEnter) {
    Take(files_.PathOf(name_));
  } else if (cell.key == key::kLeft || cell.key == key::kRight || cell.key == key::kBackspace ||
             IsNameCharacter(tools_.texts, cell.key)) {
    Edit(cell);
  }
  return screen::EscapeMarkup(Shortened(files_.PathOf(name_)));
}

void FileNameBox::Edit(const Cell& cell) {
  // The name alone means the same as a path that does not fit the field.
  std::string text = files_.PathOf(name_);
  if (Count(text) >= kWidth) text = name_;
  const Field field{kWidth, CharClass::kHostName, tools_.texts.Text("DchrF"), text, Count(text)};
  if (const auto typed = tools_.lineEditor.EditField(cell.sheet, field, cell.key)) {
    // A host's path may hold long names, blanks and letters that no DOS name has.
    const std::string trimmed = support::Trim(*typed);
    const auto hostPath = drives_.FromTypedPath(trimmed, files_.Directory(), files_.Extension());
    Take(hostPath.value_or(support::RemoveSpaces(trimmed)));
  } else {
    tools_.control.PostBack();
  }
}

void FileNameBox::Take(std::string text) {
  if (text.ends_with("..")) text += '\\';
  const int drive = files_.Directory().drive;
  auto [path, name] = platform::SplitFileArgument(text, drive);
  std::optional<platform::DirRecord> directory = files_.Resolve(path);
  if (!directory) return tools_.messages.Show("Rdirerr");
  if (name.empty()) name = Mask();
  if (!support::Contains(name, ".")) name += files_.Extension();

  // Only a name that fits no file, and is not one to save under, may be that of a directory.
  if (purpose_ != FilePurpose::kSave && !platform::HasWildcards(name) &&
      !drives_.FileExists(platform::MakeFullPath(*directory, name))) {
    directory = files_.Resolve(platform::SplitFileArgument(text + '\\', drive).directory);
    if (!directory) return tools_.messages.Show("Rfnerr");
    name = Mask();
  }

  files_.SetDirectory(*directory);
  name_ = name;
  return platform::HasWildcards(name_) ? Browse() : Act(name_);
}

void FileNameBox::Browse() {
  browser_.Open(name_, [this](const std::string& name) { Act(name); });
}

void FileNameBox::Act(const std::string& name) {
  switch (purpose_) {
    case FilePurpose::kLoad: return files_.LoadFileMenu(name);
    case FilePurpose::kSave: return files_.SaveFileMenu(name);
    case FilePurpose::kDelete: return files_.DeleteFileMenu(name, [this] { browser_.Relist(); });
  }
}

}  // namespace zarn::editor
