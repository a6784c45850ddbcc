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
  const Field field{kWidth, CharClass::kLetterOrDigit, tools_.texts.Text("DchrF"), text,
                    Count(text)};
  if (const auto typed = tools_.lineEditor.EditField(cell.sheet, field, cell.key)) {
    // A host's path may hold long names and blanks.
    const std::string trimmed = support::Trim(*typed);
    const auto hostPath =
        trimmed.starts_with('/') ? drives_.FromHostPath(trimmed, files_.Extension()) : std::nullopt;
    Take(hostPath.value_or(support::RemoveSpaces(trimmed)));
  } else {
    tools_.control.PostBack();
  }
}

void FileNameBox::Take(std::string text) {
  if (text.ends_with("..")) text += '\\';
  const int drive = files_.Directory().drive;
  const platform::FileArgument whole = platform::SplitFileArgument(text + '\\', drive);
  platform::FileArgument file = platform::SplitFileArgument(text, drive);
  // A name to save under is never taken for a directory.
  if (purpose_ != FilePurpose::kSave && !file.name.empty() && files_.Resolve(whole.directory)) {
    file = whole;
  }

  const std::optional<platform::DirRecord> directory = files_.Resolve(file.directory);
  if (!directory) return tools_.messages.Show("Rdirerr");
  if (file.name.empty()) file.name = Mask();
  if (!support::Contains(file.name, ".")) file.name += files_.Extension();
  const bool isMask = platform::HasWildcards(file.name);
  if (!isMask && purpose_ != FilePurpose::kSave &&
      !drives_.FileExists(platform::MakeFullPath(*directory, file.name))) {
    return tools_.messages.Show("Rfnerr");
  }

  files_.SetDirectory(*directory);
  name_ = file.name;
  return isMask ? Browse() : Act(name_);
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
