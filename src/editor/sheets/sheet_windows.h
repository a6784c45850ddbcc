// The windows of an open sheet: the main pane with the cells, and the panes around it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/sheets/sheet_descriptor.h"
#include "editor/text_file.h"
#include "screen/screen.h"

namespace zarn::editor {

struct SheetWindowsSpec {
  const SheetDescriptor& shape;  // must outlive the windows
  std::vector<int> widths;       // of each word of the item list
  screen::ColourRecord colours;
  support::Size visible;  // of the main pane
  std::function<std::string(int column, int row)> cellText;
};

// As much of a sheet as a screen of this size has room for.
support::Size FitWindowToScreen(const SheetDescriptor& shape, int width, support::Size screen);

// A row is drawn as far as it comes into view, and again only after it has been queued. Drawing a
// cell may also tidy the data that it shows, so after the windows are built every row is drawn in
// full once, also those out of view.
class SheetWindows {
 public:
  // A screen that has no room for the windows is fatal.
  SheetWindows(screen::Screen& screen, platform::Console& console, const TextFile& texts,
               SheetWindowsSpec spec);

  screen::Window& Main() const { return *main_; }
  int ColumnOffset(int column) const { return offsets_.at(column); }
  int CellWidth(int column) const { return offsets_.at(column + 1) - offsets_.at(column); }
  support::Rect CellOnScreen(int column, int row) const;

  // A table always has one; any other sheet only when it scrolls.
  void AddScrollBar();
  // The captions, lines and row labels go along.
  void ScrollTo(support::Point view);
  void SetHighlight(std::optional<support::Point> cell);

  void QueueRow(int row) { drawnWidths_.at(row) = 0; }
  void QueueAllRows() { drawnWidths_.assign(drawnWidths_.size(), 0); }
  // False when all rows in view were up to date.
  bool DrawQueuedRows();
  // Draws in full every row that has not been since the windows were built, once the screen has
  // been refreshed since then, and all at once, so that the screen is composed once for them. True
  // while that refresh is still awaited.
  bool FillRows();
  void DrawCorner(int cursorRow);

 private:
  screen::Window& AddPane(screen::WindowSpec spec);
  void BuildTitledBox();
  void BuildRule(int y, screen::FrameStyle ends, char line, char joint);
  void BuildTable();
  void BuildLabelPanes();
  void BuildCentredBox();
  bool HasTitle() const;
  void FillTitle(screen::Window* header);  // null for a sheet without header lines
  void FillColumnCaptions(screen::Window& header);

  void DrawRow(int row, int width);
  std::string RowTitle(int row) const;

  screen::Screen& screen_;
  platform::Console& console_;
  const TextFile& texts_;
  SheetWindowsSpec spec_;
  std::vector<int> offsets_;  // of each word, and of the end
  std::vector<std::string> rowTitles_;
  std::vector<int> drawnWidths_;             // how much of each row is up to date
  bool filled_ = false;                      // every row has been drawn in full once
  int builtAtRefresh_;                       // the screen's refreshes when they were built
  std::optional<support::Point> highlight_;  // column and row
  screen::WindowPtr main_;                   // owns all the other panes
  std::vector<screen::Window*> columnPanes_;
  screen::Window* labels_ = nullptr;
  screen::Window* corner_ = nullptr;
};

}  // namespace zarn::editor
