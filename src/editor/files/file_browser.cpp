#include "editor/files/file_browser.h"

#include <algorithm>

#include "editor/items/line_editor.h"
#include "screen/markup.h"
#include "support/arithmetic.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

using platform::DirEntry;
using support::Count;
using support::Format;

constexpr int kBrowserX = 8;
constexpr int kBaseNameWidth = 8;
constexpr int kNameWidth = 13;
constexpr std::string_view kParent = "..";

std::string DateText(const platform::FileTime& time, DateStyle style) {
  const std::string name =
      support::ChoiceText("***@Jan@Feb@Mar@Apr@May@Jun@Jul@Aug@Sep@Oct@Nov@Dec", time.month);
  const std::string month = style == DateStyle::kMonthName ? name : Format("%02d", time.month);
  return Format("%s-%02d-%02d %2d:%02d", month, time.day, time.year % 100, time.hour, time.minute);
}

std::string NameText(const std::string& name) {
  const std::size_t dot = name == kParent ? name.size() : std::min(name.find('.'), name.size());
  const std::string aligned =
      support::PadText(name.substr(0, dot), kBaseNameWidth) + name.substr(dot);
  return screen::EscapeMarkup(support::PadText(aligned, kNameWidth));
}

}  // namespace

bool IsNameCharacter(const TextFile& texts, platform::KeyCode code) {
  const Field name{.characters = CharClass::kHostName, .extra = texts.Text("DchrF")};
  return name.Accepts(code) || code == platform::key::kForeign;
}

FileBrowser::FileBrowser(Environment& environment, const Document& document, DataFiles& files,
                         ItemTable& items, Sheets& sheets, Control& control)
    : profile_(environment.profile),
      texts_(environment.texts),
      drives_(environment.pc.drives),
      screen_(environment.screen),
      keyboard_(environment.keyboard),
      document_(document),
      files_(files),
      sheets_(sheets),
      control_(control) {
  const Slot slot = profile_.slots.browser;
  const int width = kNameWidth + Count(DateText({.month = 1}, profile_.browser.dates));
  items.Add({{slot.item, width, [this](const Cell& cell) { return RowItem(cell); }}});
  sheets_.DefineSheet({
      .id = slot.sheet,
      .kind = SheetKind::kBox,
      .layout = LayoutKind::kMenu,
      .place = {kBrowserX, profile_.browser.y},
      .items = {slot.item},
      .hintPage = profile_.dialogHintPage,
      .adjust = [this](SheetDescriptor& shape) { shape.rows = std::max(Count(rows_), 1); },
      .decorate = [this](const Sheet&, screen::Window& list) { DrawPreview(list); },
  });
}

void FileBrowser::Open(std::string mask, FileAction onPick) {
  mask_ = std::move(mask);
  onPick_ = std::move(onPick);
  ListDirectory();
  const auto firstFile =
      std::ranges::find(rows_, false, [](const Row& row) { return row.entry.isDirectory; });
  Show(firstFile == rows_.end() ? 0 : static_cast<int>(firstFile - rows_.begin()));
  control_.PostControlCommand(profile_.slots.browser.sheet, ControlCommand::kChild,
                              SheetState::kNeighbour);
}

void FileBrowser::Relist() {
  const Sheet& sheet = sheets_[profile_.slots.browser.sheet];
  if (!sheet.windows) return;
  ListDirectory();
  Show(sheet.row);
}

// The directories first, whatever the mask.
void FileBrowser::ListDirectory() {
  rows_.clear();
  for (const bool directories : {true, false}) {
    for (DirEntry& entry : drives_.List(files_.Directory(), directories ? "*.*" : mask_)) {
      if (entry.isDirectory == directories && Count(rows_) < profile_.browser.maxRows) {
        rows_.push_back({std::move(entry)});
      }
    }
  }
}

void FileBrowser::Show(int cursorRow) {
  Sheet& sheet = sheets_[profile_.slots.browser.sheet];
  sheets_.SetSheetWindowState(sheet, SheetState::kClosed);
  sheet.row = cursorRow;
  sheet.view = {};
  sheets_.SetSheetWindowState(sheet, SheetState::kActive);
  sheets_.RefreshOpenSheets();  // the name box shows the directory
}

std::string FileBrowser::RowItem(const Cell& cell) {
  if (IsNameCharacter(texts_, cell.key)) {
    keyboard_.PushBackKey(cell.key);
    control_.PostBack();
  }
  if (cell.row >= Count(rows_)) return {};
  const DirEntry entry = rows_[cell.row].entry;
  if (cell.key == platform::key::kEnter) {
    if (!entry.isDirectory) {
      onPick_(entry.name);
    } else if (!EnterDirectory(entry.name)) {
      cell.tools.messages.Show("Rdirerr");
    }
  }
  if (entry.isDirectory) return "`e" + NameText(entry.name) + "<DIR>";
  return NameText(entry.name) + DateText(entry.changed, profile_.browser.dates);
}

bool FileBrowser::EnterDirectory(const std::string& name) {
  const platform::DirRecord left = files_.Directory();
  const auto directory = files_.Resolve({left.drive, name});
  if (!directory) return false;
  files_.SetDirectory(*directory);
  ListDirectory();
  const std::string leftName = left.path.substr(left.path.rfind('\\') + 1);
  const auto row = std::ranges::find(rows_, leftName, [](const Row& r) { return r.entry.name; });
  Show(name == kParent && row != rows_.end() ? static_cast<int>(row - rows_.begin()) : 0);
  return true;
}

// Whenever the list has new windows, it gets a new panel beside them, just beneath it.
screen::Window* FileBrowser::PreviewPanel(screen::Window& list) {
  const int width = profile_.browser.previewWidth;
  if (list.AttachedChild() || width <= 0) return list.AttachedChild();
  const support::Rect place{list.Outer().Right(), list.Place().y, width, list.Place().height};
  screen::Window* panel = list.AttachWindow(screen_.CreateWindow(
      {place, {place.width, place.height}, screen::FrameStyle::kBoxOpenLeft}, list.Colours()));
  const screen::Window* bar = list.Bar(screen::ScrollBar::kVertical);
  if (panel) screen_.RaiseWindow(*panel, bar ? bar : &list);
  return panel;
}

void FileBrowser::DrawPreview(screen::Window& list) {
  screen::Window* panel = PreviewPanel(list);
  if (!panel) return;
  panel->ClearWindow();
  const int first = list.View().y;
  for (int y = 0; y < panel->Place().height && first + y < Count(rows_); ++y) {
    auto& [entry, preview] = rows_[first + y];
    if (entry.isDirectory) continue;
    if (!preview) {
      const auto file = drives_.ReadFile(files_.PathOf(entry.name), platform::FileMode::kBinary);
      std::optional<std::string_view> beginning;
      if (file) beginning = *file;
      if (!file && file.Error() == platform::FileError::kTooLarge) beginning = std::string_view();
      preview = document_.Preview(beginning);
    }
    panel->PutLine({1, y}, *preview);
  }
}

}  // namespace zarn::editor
