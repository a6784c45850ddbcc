#include "editor/dialogs/choice_lists.h"

#include <algorithm>

#include "screen/markup.h"
#include "support/arithmetic.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using support::Count;

constexpr int kMostColumns = 8;
constexpr int kTitleLines = 2;
constexpr int kWordsPerColumn = 2;  // of the item list: the entries, and the gap behind them

int WidestEntry(const std::vector<std::string>& entries) {
  int widest = 1;
  for (const std::string& entry : entries) widest = std::max(widest, screen::VisibleLength(entry));
  return widest;
}

}  // namespace

ChoiceLists::ChoiceLists(const EditorProfile& profile, ItemTable& items, Sheets& sheets,
                         Control& control)
    : slot_(profile.slots.list),
      hintPage_(profile.dialogHintPage),
      items_(items),
      sheets_(sheets),
      control_(control) {
  items.Add({{{slot_.item, kMostColumns}, 1, [this](const Cell& cell) { return Entry(cell); }}});
}

void ChoiceLists::PopupChoiceList(ChoiceList list) {
  list_ = std::move(list);
  const int count = std::max(Count(list_.entries), 1);
  if (list_.rows == 0) list_.rows = (count + list_.columns - 1) / list_.columns;
  const int initial = support::Limit(list_.initial, 0, count - 1);

  SheetDescriptor descriptor{.id = slot_.sheet,
                             .kind = SheetKind::kBox,
                             .layout = LayoutKind::kMenu,
                             .place = {1, 1},
                             .rows = list_.rows,
                             .title = list_.title,
                             .hintPage = hintPage_,
                             .wraps = list_.title.empty(),
                             .helpOfParent = true,
                             .firstColumn = initial / list_.rows * kWordsPerColumn,
                             .openingRow = [row = initial % list_.rows] { return row; }};
  if (!list_.title.empty()) {
    descriptor.layout = LayoutKind::kTitledList;
    descriptor.headerLines = kTitleLines;
    descriptor.place.y += kTitleLines + 1;
  }
  for (int column = 0; column < list_.columns; ++column) {
    if (column > 0) descriptor.items.push_back(-1);
    descriptor.items.push_back(slot_.item + column);
    items_.SetWidth(slot_.item + column,
                    list_.width > 0 ? list_.width : WidestEntry(list_.entries));
  }
  sheets_.DefineSheet(std::move(descriptor));
  control_.PostControlCommand(slot_.sheet, ControlCommand::kChildBesideCursor, SheetState::kActive);
}

std::string ChoiceLists::Entry(const Cell& cell) {
  const int index = (cell.id - slot_.item) * list_.rows + cell.row;
  if (cell.key == key::kNone) return index < Count(list_.entries) ? list_.entries[index] : "";

  std::optional<int> picked = index;
  if (cell.key != key::kEnter) picked = list_.shortcut ? list_.shortcut(cell.key) : std::nullopt;
  if (picked && *picked < Count(list_.entries)) {
    const auto store = std::move(list_.store);
    control_.CloseCurrent();
    store(*picked);
  }
  return {};
}

}  // namespace zarn::editor
