/*
 * Builds the panes of one open sheet and draws its rows on demand. The main pane comes first;
 * titles, rules, labels and the corner are placed from its position and attached to it.
 * drawnWidths_ holds, for each row, how many columns are up to date, and 0 means that the row has
 * to be drawn from the start. DrawQueuedRows brings the rows in view up to date, and FillRows
 * later completes the others. Cell positions everywhere come from offsets_, the running sum of the
 * column widths.
 */
#include "editor/sheets/sheet_windows.h"

#include <algorithm>
#include <numeric>

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

namespace glyph = screen::glyph;
using screen::FrameStyle;
using screen::Window;
using support::Count;
using support::Point;
using support::Rect;
using support::Size;

constexpr int kWideLabels = 7;

FrameStyle MainFrame(LayoutKind layout) {
  switch (layout) {
    case LayoutKind::kMenu: return FrameStyle::kBox;
    case LayoutKind::kColumns:
    case LayoutKind::kTitledList: return FrameStyle::kSides;
    default: return FrameStyle::kNone;
  }
}

}  // namespace

// Gives the visible part of the main pane, at least 1 by 1. On a screen of 80 by 25, a framed
// sheet at (5, 4) gets at most 74 columns and 19 rows. A sheet with banks is never higher than one
// bank.
Size FitWindowToScreen(const SheetDescriptor& shape, int width, Size screen) {
  // The last row is the message line's; a framed sheet needs one more for its bottom line.
  const int frame = MainFrame(shape.layout) == FrameStyle::kNone ? 0 : 1;
  const int rows = shape.bankRows > 0 ? std::min(shape.bankRows, shape.rows) : shape.rows;
  return {support::Limit(width, 1, screen.width - shape.place.x - frame),
          support::Limit(rows, 1, screen.height - shape.place.y - 1 - frame)};
}

// The initialisers of offsets_ and drawnWidths_ read spec_, as spec has been moved from, so spec_
// must be declared before them.
SheetWindows::SheetWindows(screen::Screen& screen, platform::Console& console,
                           const TextFile& texts, SheetWindowsSpec spec)
    : screen_(screen),
      console_(console),
      texts_(texts),
      spec_(std::move(spec)),
      offsets_(spec_.widths.size() + 1),
      drawnWidths_(spec_.shape.rows),
      builtAtRefresh_(screen.Refreshes()) {
  // Widths of 4, 6 and 3 give offsets 0, 4, 10 and 13; the last is the width of the whole sheet.
  std::partial_sum(spec_.widths.begin(), spec_.widths.end(), offsets_.begin() + 1);
  const SheetDescriptor& shape = spec_.shape;
  AddPane({{shape.place.x, shape.place.y, spec_.visible.width, spec_.visible.height},
           {offsets_.back(), shape.rows + 1},
           MainFrame(shape.layout)});
  switch (shape.layout) {
    case LayoutKind::kBar:
    case LayoutKind::kMenu: break;
    case LayoutKind::kColumns:
    case LayoutKind::kTitledList: BuildTitledBox(); break;
    case LayoutKind::kTable: BuildTable(); break;
    case LayoutKind::kLabelled: BuildLabelPanes(); break;
    case LayoutKind::kCentredBox: BuildCentredBox(); break;
  }
  screen_.RaiseWindowChain(*main_);
}

// The first pane becomes main_ and later ones are handed over to its chain, so the pointers kept
// to them elsewhere do not own them.
Window& SheetWindows::AddPane(screen::WindowSpec spec) {
  screen::WindowPtr pane = screen_.CreateWindow(spec, spec_.colours);
  if (!pane) platform::FatalError(console_, texts_.Text("e_nw"));
  if (main_) return *main_->AttachWindow(std::move(pane));
  main_ = std::move(pane);
  return *main_;
}

void SheetWindows::BuildTitledBox() {
  const Rect main = main_->Place();
  const int lines = spec_.shape.headerLines;
  const bool ruled = spec_.shape.layout == LayoutKind::kColumns;
  const char line = glyph::kDoubleHorizontal;
  if (lines > 0) {
    const int y = main.y - lines - 1;
    Window& header =
        AddPane({{main.x, y, main.width, lines}, {offsets_.back(), lines}, FrameStyle::kSides});
    columnPanes_.push_back(&header);
    BuildRule(y - 1, FrameStyle::kTopEnds, line, line);
    BuildRule(main.y - 1, FrameStyle::kMiddleEnds, glyph::kHorizontal,
              ruled ? glyph::kDownTee : glyph::kHorizontal);
    FillTitle(&header);
  } else {
    BuildRule(main.y - 1, FrameStyle::kTopEnds, line, ruled ? glyph::kDoubleDownTee : line);
    // No header is needed here: with headerLines at 0, FillTitle makes every line a row title.
    FillTitle(nullptr);
  }
  BuildRule(main.Bottom(), FrameStyle::kBottomEnds, line, ruled ? glyph::kDoubleUpTee : line);
}

void SheetWindows::BuildRule(int y, FrameStyle ends, char line, char joint) {
  std::string rule = support::Repeat(line, offsets_.back());
  for (int column = 1; column < Count(spec_.widths); ++column) {
    // The joint takes the last place of the column before it, where DrawRow puts the vertical
    // line: with offsets 0, 4, 10 and 13, at 3 and 9.
    rule.at(offsets_[column] - 1) = joint;
  }
  const Rect main = main_->Place();
  Window& pane = AddPane({{main.x, y, main.width, 1}, {offsets_.back(), 1}, ends});
  pane.PutLine({0, 0}, rule);
  columnPanes_.push_back(&pane);
}

void SheetWindows::BuildTable() {
  const Rect main = main_->Place();
  const int lines = spec_.shape.headerLines;
  const int width = spec_.shape.labelWidth;
  // With the main pane at (10, 5), labels 3 wide and two header lines, the corner is at (6, 2).
  // The label pane is one column wider than the corner and so reaches up to the main pane.
  const Point corner{main.x - width - 1, main.y - lines - 1};
  Window& header = AddPane({{main.x, corner.y, main.width - 1, lines},
                            {offsets_.back(), lines},
                            FrameStyle::kBoxOpenLeft});
  columnPanes_.push_back(&header);
  if (HasTitle()) {
    FillTitle(&header);
  } else {
    FillColumnCaptions(header);
  }
  labels_ = &AddPane({{corner.x, main.y, width + 1, main.height}, {width + 1, spec_.shape.rows}});
  corner_ =
      &AddPane({{corner.x, corner.y, width, lines}, {width, lines}, FrameStyle::kBoxSingleRight});
}

// The title box spans labels and cells together. It is not among columnPanes_, so it stays put
// when the cells scroll sideways.
void SheetWindows::BuildLabelPanes() {
  const Rect main = main_->Place();
  const int lines = spec_.shape.headerLines;
  const int x = main.x - kWideLabels;
  const int width = main.width + kWideLabels - 1;
  FillTitle(&AddPane({{x, main.y - lines - 1, width, lines}, {width, lines}, FrameStyle::kBox}));
  labels_ = &AddPane({{x, main.y, kWideLabels, main.height}, {kWideLabels, spec_.shape.rows}});
}

void SheetWindows::BuildCentredBox() {
  const Rect main = main_->Place();
  const int lines = spec_.shape.headerLines;
  const Size box{main.width, lines + 2};  // a blank row, and the buttons
  FillTitle(&AddPane({{main.x, main.y - lines - 1, box.width, box.height}, box, FrameStyle::kBox}));
  const Size room = screen_.Extent();
  main_->MoveWindow({(room.width - main.width) / 2, (room.height - main.height) / 2});
}

bool SheetWindows::HasTitle() const {
  return !spec_.shape.title.empty() || !spec_.shape.titleLines.empty();
}

// The first headerLines lines go to the header and the rest in front of the rows. With 2 header
// lines and 5 rows, 8 lines fit, and a ninth is a fatal error.
void SheetWindows::FillTitle(Window* header) {
  const SheetDescriptor& shape = spec_.shape;
  const auto& lines = shape.title.empty() ? shape.titleLines : texts_.Lines(shape.title);
  for (int i = 0; i < Count(lines); ++i) {
    if (i < shape.headerLines) {
      header->PutLine({0, i}, lines[i]);
    } else {
      rowTitles_.push_back(lines[i]);
    }
  }
  if (Count(rowTitles_) > shape.rows + 1) platform::FatalError(console_, "Overflow w_gtex.");
}

void SheetWindows::FillColumnCaptions(Window& header) {
  const SheetDescriptor& shape = spec_.shape;
  for (int column = 0; column < Count(shape.items); ++column) {
    const int word = shape.items[column];
    const auto* section = word > 0 ? texts_.FindSection(NumberedKey("T", word)) : nullptr;
    if (!section || section->empty()) continue;
    std::string_view caption = section->front();
    int x = offsets_[column];
    // Each leading "<" moves the caption one place to the left of its column, but not beyond the
    // pane's edge: "<<" at offset 10 starts it at 8.
    for (; caption.starts_with('<'); --x) caption.remove_prefix(1);
    for (int line = 0; line < shape.headerLines; ++line) {
      header.PutLine({std::max(x, 0), line}, support::ChoiceText(caption, line));
    }
  }
}

// Subtracts the scrolled distance, so a cell that is scrolled out of view gives a place outside
// the pane.
Rect SheetWindows::CellOnScreen(int column, int row) const {
  const Rect place = main_->Place();
  const Point view = main_->View();
  return {place.x + ColumnOffset(column) - view.x, place.y + row - view.y, CellWidth(column), 1};
}

void SheetWindows::AddScrollBar() {
  if (!labels_ && spec_.visible.height >= spec_.shape.rows) return;
  main_->AddScrollBar(screen::ScrollBar::kVertical);
  Window* bar = main_->Bar(screen::ScrollBar::kVertical);
  // Next to row labels the bar goes to the left edge of the whole chain.
  if (bar && labels_) bar->MoveWindow({main_->ChainBounds().x, main_->Place().y});
}

// Headers and rules follow only sideways and labels only up and down, which keeps both in line
// with the cells. The corner does not move.
void SheetWindows::ScrollTo(Point view) {
  main_->ScrollWindowTo(view);
  for (Window* pane : columnPanes_) pane->ScrollWindowTo({view.x, 0});
  if (labels_) labels_->ScrollWindowTo({0, view.y});
}

// Unmarks the old cell at once but only queues the new one's row; DrawRow sets the mark when that
// row is next drawn.
void SheetWindows::SetHighlight(std::optional<Point> cell) {
  if (cell == highlight_) return;
  if (highlight_) {
    main_->UnmarkCells({ColumnOffset(highlight_->x), highlight_->y}, CellWidth(highlight_->x));
    if (labels_) labels_->UnmarkCells({0, highlight_->y}, labels_->Place().width - 1);
  }
  highlight_ = cell;
  if (highlight_) QueueRow(highlight_->y);
}

// Returns whether anything was drawn. Queued rows outside the view stay queued until they are
// scrolled into it or FillRows reaches them.
bool SheetWindows::DrawQueuedRows() {
  const int first = main_->View().y;
  const int end = std::min(first + spec_.visible.height, spec_.shape.rows);
  const int width = main_->View().x + spec_.visible.width;
  bool drawn = false;
  for (int row = first; row < end; ++row) {
    if (drawnWidths_[row] >= width) continue;
    DrawRow(row, width);
    drawn = true;
  }
  return drawn;
}

// True means that the filling is still to come. It waits until the screen has been refreshed since
// the windows were built, then completes all rows in one call, and does so only once.
bool SheetWindows::FillRows() {
  // The rows in view are shown before the filling holds up the screen.
  if (screen_.Refreshes() == builtAtRefresh_) return !filled_;
  if (std::exchange(filled_, true)) return false;
  for (int row = 0; row < spec_.shape.rows; ++row) {
    if (drawnWidths_[row] < offsets_.back()) DrawRow(row, offsets_.back());
  }
  return false;
}

// A row that is up to date as far as some column is drawn on from behind that column.
void SheetWindows::DrawRow(int row, int width) {
  const SheetDescriptor& shape = spec_.shape;
  // Callers pass a width greater than the one drawn so far; a smaller one would mark finished
  // columns as missing.
  const int drawn = std::exchange(drawnWidths_[row], width);
  if (drawn == 0) {
    main_->ClearRow(row);
    // The title goes in before the cells, which write over it; in a gap it stays visible.
    main_->PutLine({0, row}, RowTitle(row));
    if (labels_) {
      labels_->ClearRow(row);
      if (shape.rowLabel) labels_->PutLine({0, row}, shape.rowLabel(row));
    }
  }
  for (int column = 0; column < Count(shape.items) && offsets_[column] <= width; ++column) {
    const int x = offsets_[column];
    // A column that starts exactly at the drawn width was included last time, because its line
    // lies one place before it. With offsets 0, 4 and 10, a width of 8 draws the first two
    // columns, and a later 13 adds only the third.
    if (drawn > 0 && x <= drawn) continue;
    if (column > 0 && shape.layout == LayoutKind::kColumns) {
      main_->PutLine({x - 1, row}, {&glyph::kVertical, 1});
    }
    if (shape.items[column] > 0) main_->PutLine({x, row}, spec_.cellText(column, row));
  }
  if (highlight_ && highlight_->y == row) {
    main_->MarkCells({ColumnOffset(highlight_->x), row}, CellWidth(highlight_->x));
    if (labels_) labels_->MarkCells({0, row}, labels_->Place().width - 1);
  }
}

// Rows beyond the title's lines have none. The "@" itself is never shown, and without
// showsOptionalRows the rest of the line is.
std::string SheetWindows::RowTitle(int row) const {
  if (row >= Count(rowTitles_)) return {};
  const std::string& title = rowTitles_[row];
  if (!title.starts_with('@')) return title;
  const auto& shown = spec_.shape.showsOptionalRows;
  return !shown || shown() ? title.substr(1) : "";
}

void SheetWindows::DrawCorner(int cursorRow) {
  if (!corner_ || !spec_.shape.corner) return;
  // Cleared first, as the new text may have fewer or shorter lines than the last.
  corner_->ClearWindow();
  int y = 0;
  for (const std::string& line : support::Split(spec_.shape.corner(cursorRow), '\n')) {
    corner_->PutLine({0, y++}, line);
  }
}

}  // namespace zarn::editor
