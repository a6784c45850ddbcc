/*
 * Keeps the table of sheets and takes each one from its definition through its windows to its
 * drawn rows. A change of state opens or closes the windows, and every opening or rebuilding goes
 * through MoveCursor, which settles the cursor, scrolls the view and queues the cursor's row. The
 * cells themselves are drawn later by RefreshQueuedRows, and FillRows completes the rows that were
 * out of view. Sheets are linked into chains, in which neighbours that stand in the same screen
 * rows follow the active one. The windows refer back to their sheet, which the map keeps at a
 * fixed address.
 */
#include "editor/sheets/sheets.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "support/arithmetic.h"

namespace zarn::editor {
namespace {

using support::Count;
using support::Limit;
using support::Point;
using support::Rect;
using support::Size;
using support::Wrap;

// Columns that are kept in view ahead of a cursor that moves sideways.
constexpr int kLeftMargin = 12;
constexpr int kRightMargin = 16;

// The first item from the column on in the direction; at the end of a sheet that does not wrap,
// the nearest in the other.
int ItemColumn(const SheetDescriptor& shape, int column, int direction) {
  // A negative word is a gap. With the items {-3, 4, 5}, no wrapping and a move left from column
  // 1, the search starts on column 0, finds the end there, turns round and gives column 1. At
  // least one word must not be negative, since nothing else ends the loop.
  const int count = Count(shape.items);
  column = shape.wraps ? Wrap(column, count) : Limit(column, 0, count - 1);
  while (shape.items[column] < 0) {
    const bool atEnd = column + direction < 0 || column + direction == count;
    if (atEnd && !shape.wraps) direction = -direction;
    column = Wrap(column + direction, count);
  }
  return column;
}

// One row beyond the cursor stays in view in the direction of the move. In a sheet of 20 rows with
// the view at 0 and a height of 10, moving down to row 9 gives 9 - 10 + 1 + 1 = 1.
int ViewRow(const Sheet& sheet, int height, int step) {
  const int bank = sheet.shape.bankRows;
  int y = std::min(sheet.row - (step < 0 ? 1 : 0), sheet.view.y);
  y = std::max(y, sheet.row - height + 1 + (step > 0 ? 1 : 0));
  // With banks the view starts at the first row of the cursor's bank: row 37 in banks of 16 gives
  // 32.
  y = bank > 0 ? sheet.row / bank * bank : Limit(y, 0, sheet.shape.rows - height);
  // A bank can be taller than the pane. Row 45 in banks of 16 gives 32 again, and at a height of
  // 10 this moves the view to 36, so that the cursor stays visible.
  return Limit(y, sheet.row - height + 1, sheet.row);
}

int ViewColumn(const Sheet& sheet, int width, int step) {
  const SheetWindows& windows = *sheet.windows;
  const int cell = windows.ColumnOffset(sheet.column);
  int x = std::min(cell - (step < 0 ? kLeftMargin : 0), sheet.view.x);
  // The margin counts from the left edge of the cell: a move right onto offset 70 in a pane 60
  // wide gives at least 70 - 60 + 1 + 16 = 27.
  x = std::max(x, cell - width + 1 + (step > 0 ? kRightMargin : 0));
  // A cell wider than the margin, or a move without a sideways step, still needs its whole width
  // in view, and one column past it.
  x = std::max(x, cell + windows.CellWidth(sheet.column) - width + 1);
  return Limit(x, 0, windows.Main().Buffer().Extent().width - width);
}

void QueueRowRefresh(const Sheet& sheet) { sheet.windows->QueueAllRows(); }

}  // namespace

bool SideBySide(const Sheet& a, const Sheet& b) {
  return a.shape.place.y == b.shape.place.y && a.shape.rows == b.shape.rows;
}

Sheets::Sheets(screen::Screen& screen, platform::Console& console, const TextFile& texts,
               const Settings& settings, const ItemTable& items, SheetId lastSheet)
    : screen_(screen),
      console_(console),
      texts_(texts),
      settings_(settings),
      items_(items),
      lastSheet_(lastSheet) {}

Sheet& Sheets::DefineSheet(SheetDescriptor descriptor) {
  if (descriptor.id > lastSheet_) platform::FatalError(console_, "too many sheet defined.");
  Sheet& sheet = sheets_[descriptor.id];
  // The assignment drops the old windows and cursor but reuses the map's node, so pointers to the
  // sheet stay valid.
  sheet = {.defined = descriptor, .shape = descriptor, .column = descriptor.firstColumn};
  // The lookup throws for a sheet that is not in the table, so the one that is followed has to be
  // defined first.
  if (descriptor.follows) LinkSheets(sheet, (*this)[*descriptor.follows]);
  return sheet;
}

void Sheets::DefineSheets(std::vector<SheetDescriptor> descriptors) {
  for (SheetDescriptor& descriptor : descriptors) DefineSheet(std::move(descriptor));
}

// Puts the later sheet directly behind the earlier one: if B follows A and C is then defined to
// follow A, the chain becomes A, C, B.
void Sheets::LinkSheets(Sheet& later, Sheet& earlier) {
  later.linkA = &earlier;
  later.linkB = std::exchange(earlier.linkB, &later);
  if (later.linkB) later.linkB->linkA = &later;
}

std::vector<Sheet*> Sheets::OpenSheets() {
  std::vector<Sheet*> open;
  for (auto& [id, sheet] : sheets_) {
    if (sheet.windows) open.push_back(&sheet);
  }
  return open;
}

SheetWindows& Sheets::Windows(Sheet& sheet) const {
  if (!sheet.windows) platform::FatalError(console_, texts_.Text("e_nw"));
  return *sheet.windows;
}

// The width of a gap is its word without the sign, so -3 takes three columns and no item is asked.
std::vector<int> Sheets::Widths(const SheetDescriptor& shape) const {
  std::vector<int> widths;
  widths.reserve(shape.items.size());
  for (const int word : shape.items) widths.push_back(word < 0 ? -word : items_.Width(word));
  return widths;
}

int Sheets::Width(const SheetDescriptor& shape) const {
  const std::vector<int> widths = Widths(shape);
  return std::accumulate(widths.begin(), widths.end(), 0);
}

std::unique_ptr<SheetWindows> Sheets::BuildWindows(Sheet& sheet, screen::Screen& screen,
                                                   Size visible) const {
  const auto cellText = [this, &sheet](int column, int row) {
    return items_.ItemAction(sheet, column, row, platform::key::kNone);
  };
  return std::make_unique<SheetWindows>(
      screen, console_, texts_,
      SheetWindowsSpec{sheet.shape, Widths(sheet.shape), settings_.Record(sheet.shape.colours),
                       visible, cellText});
}

void Sheets::OpenSheetWindow(Sheet& sheet) {
  // Taken before the build, which derives the widths and the size from it. FitToScreen leaves this
  // step out and so keeps the shape.
  sheet.shape = sheet.CurrentShape();
  BuildSheetWindows(sheet);
  const SheetDescriptor& shape = sheet.shape;
  // The new shape may have fewer rows than the last one: row 20 becomes 15 in a sheet of 16.
  sheet.row = Limit(shape.openingRow ? shape.openingRow() : sheet.row, 0, shape.rows - 1);
}

void Sheets::BuildSheetWindows(Sheet& sheet) {
  const SheetDescriptor& shape = sheet.shape;
  sheet.windows.reset();  // the heap has room for one set of them only
  sheet.windows =
      BuildWindows(sheet, screen_, FitWindowToScreen(shape, Width(shape), screen_.Extent()));
  // A framed sheet's bar would cover the edge of the neighbour, whose own bar serves both.
  const bool framed = shape.layout == LayoutKind::kColumns;
  if (!(framed && sheet.linkB && SideBySide(sheet, *sheet.linkB))) sheet.windows->AddScrollBar();
}

void Sheets::SetSheetWindowState(Sheet& sheet, SheetState state) {
  // An unchanged state ends here, which is why ReopenOpenSheets closes a sheet before it sets the
  // same state again.
  if (state == sheet.state) return;
  sheet.state = state;
  if (state == SheetState::kClosed) {
    sheet.windows.reset();
    sheet.besideParentCursor = false;
    return;
  }
  if (!sheet.windows) OpenSheetWindow(sheet);
  ShowState(sheet);
}

void Sheets::ShowState(Sheet& sheet) {
  screen::Window& main = sheet.windows->Main();
  main.SetWindowOverrideAttr(sheet.state == SheetState::kInactive
                                 ? std::optional(main.Colours().InactiveAttr())
                                 : std::nullopt);
  // A move to the same place has a step of zero and so adds no margin, but it still limits the
  // cursor to the current shape, scrolls to it and sets the highlight.
  MoveCursor(sheet, sheet.column, sheet.row);
}

void Sheets::ReopenOpenSheets() {
  std::vector<Sheet*> open = OpenSheets();
  // The data sheets first, so that the menus end up on top.
  std::stable_partition(open.begin(), open.end(), std::mem_fn(&Sheet::IsData));
  for (Sheet* sheet : open) {
    const SheetState state = sheet->state;
    SetSheetWindowState(*sheet, SheetState::kClosed);
    SetSheetWindowState(*sheet, state);
  }
}

void Sheets::FitToScreen() {
  std::vector<Sheet*> open = OpenSheets();
  // The lowest first, since each goes on top of the others.
  std::ranges::sort(open, std::greater{},
                    [this](const Sheet* sheet) { return screen_.Depth(sheet->windows->Main()); });
  for (Sheet* sheet : open) BuildSheetWindows(*sheet);
  // Neighbours scroll together, so they are all built before any cursor is put back.
  for (Sheet* sheet : open) {
    ShowState(*sheet);
    // A parent that has been closed has no cell to stand beside, and asking for its windows would
    // be fatal.
    if (sheet->besideParentCursor && sheet->parent->windows) {
      PlacePopupNearCursor(*sheet, *sheet->parent);
    }
  }
}

void Sheets::MoveCursor(Sheet& sheet, int column, int row) {
  SheetWindows& windows = Windows(sheet);
  const SheetDescriptor& shape = sheet.shape;
  // Measured to the cell asked for, not the one reached, so that going round from the last column
  // to the first still counts as a step to the right.
  const Point step{column - sheet.column, row - sheet.row};
  sheet.column = ItemColumn(shape, column, step.x < 0 ? -1 : 1);
  sheet.row = shape.wraps ? Wrap(row, shape.rows) : Limit(row, 0, shape.rows - 1);
  ScrollToCursor(sheet, step);
  const bool active = sheet.state == SheetState::kActive;
  windows.SetHighlight(active ? std::optional(Point{sheet.column, sheet.row}) : std::nullopt);
  windows.QueueRow(sheet.row);
}

void Sheets::ScrollToCursor(Sheet& sheet, Point step) {
  const Rect place = sheet.windows->Main().Place();
  sheet.view = {ViewColumn(sheet, place.width, step.x), ViewRow(sheet, place.height, step.y)};
  sheet.windows->ScrollTo(sheet.view);
  // An inactive sheet that is put back must not pull along the row of the active one beside it.
  if (sheet.state != SheetState::kActive) return;
  for (Sheet* neighbour : {sheet.linkA, sheet.linkB}) {
    if (!neighbour || !neighbour->windows || !SideBySide(sheet, *neighbour)) continue;
    const int height = neighbour->windows->Main().Place().height;
    // SideBySide has found equal numbers of rows, so the row is valid there too. The view gets its
    // own limit because the panes can differ in height.
    neighbour->row = sheet.row;
    neighbour->view.y = Limit(sheet.view.y, 0, neighbour->shape.rows - height);
    neighbour->windows->ScrollTo(neighbour->view);
  }
}

// The first choice is right of the cell, then left of it, then the right edge of the screen, below
// or above the cell. For a popup 20 wide and a cell at column 70 of 80, the right has no room, and
// the left gives 70 - 22 = 48, or 47 with a scroll bar.
void Sheets::PlacePopupNearCursor(Sheet& popup, Sheet& parent) {
  screen::Window& window = Windows(popup).Main();
  const Rect cell = Windows(parent).CellOnScreen(parent.column, parent.row);
  const Size room = screen_.Extent();
  const int width = window.Place().width + 2;
  const int height = window.Place().height;
  const int bar = window.Bar(screen::ScrollBar::kVertical) ? 1 : 0;
  // The rows that the chain has above the main pane; as the lower limit for its place they keep
  // the top of the chain on the screen.
  const int topmost = window.Place().y - window.ChainBounds().y;

  Point place{cell.Right() + 1, cell.y};
  if (place.x + width >= room.width) {
    if (cell.x - width > 1) {
      place.x = cell.x - width - bar;
    } else {
      const bool fitsBelow = cell.y + height + 3 < room.height;
      place = {room.width - width, fitsBelow ? cell.y + 2 : cell.y - height - 1};
    }
  }
  window.MoveWindow({place.x, Limit(place.y, topmost, room.height - height - 2)});
  popup.besideParentCursor = true;
}

void Sheets::RefreshOpenSheets() {
  for (const Sheet* sheet : OpenSheets()) QueueRowRefresh(*sheet);
}

void Sheets::RefreshQueuedRows() {
  for (auto& [id, sheet] : sheets_) {
    // A sheet that was up to date is skipped whole, so decorate runs only after rows have been
    // drawn, on top of them.
    if (!sheet.windows || !sheet.windows->DrawQueuedRows()) continue;
    sheet.windows->DrawCorner(sheet.row);
    if (sheet.shape.decorate) sheet.shape.decorate(sheet, sheet.windows->Main());
  }
}

bool Sheets::FillRows() {
  bool waiting = false;
  for (auto& [id, sheet] : sheets_) {
    // The loop goes on after a sheet that waits, so that those that are ready are filled in the
    // same call.
    if (sheet.windows && sheet.windows->FillRows()) waiting = true;
  }
  return waiting;
}

void Sheets::ShowNow() {
  RefreshQueuedRows();
  screen_.RefreshScreen();
}

}  // namespace zarn::editor
