// One row of an editor's sheet table: what a sheet holds, where it stands and what it leads to.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "editor/ids.h"
#include "editor/settings.h"
#include "platform/key.h"
#include "screen/window.h"
#include "support/geometry.h"
#include "support/memory.h"

namespace zarn::editor {

struct Cell;
struct Sheet;

enum class SheetKind { kBox, kMenuBar, kData };

enum class LayoutKind {
  kBar,         // no frame
  kMenu,        // a double box
  kColumns,     // a box with the title on top and a line between the columns
  kTitledList,  // the same without lines between the columns
  kTable,       // column captions ("T" and the item's id, or the title), row labels and a corner
  kLabelled,    // the title in a box of its own, and row labels 7 columns wide
  kCentredBox,  // the title and, below it, one row of buttons
};

// Columns count the words of an item list, gaps included.
struct ColumnRange {
  int first = 0;
  int last = std::numeric_limits<int>::max();
};

// An arrow key that, at the edge of a sheet, leads on to another sheet of its chain. Up and Down
// arrive in the nearest row. Left and Right keep the row between sheets of one place and height.
struct SheetLink {
  platform::KeyCode key;
  SheetId target;
  ColumnRange from;       // the link holds while the cursor is in these columns
  ColumnRange to;         // the target's cursor is brought into these
  bool keepsRow = false;  // also between sheets that differ in height
};

// For `remapItem`: one column whose rows are consecutive items.
constexpr ItemId ItemPerRow(ItemId item, int row) { return item + row; }

struct SheetDescriptor {
  SheetId id;
  SheetKind kind = SheetKind::kData;
  LayoutKind layout = LayoutKind::kColumns;
  support::Point place;  // of the first cell
  int rows = 1;
  int headerLines = 0;
  std::vector<int> items;  // an item's id, or minus the width of a gap

  // The key of a section whose lines fill the header, and then the gap in front of each row. A
  // table with a title shows it in place of its columns' captions.
  std::string title;
  std::optional<int> hintPage;
  Colours colours = Colours::kSheets;
  bool wraps = false;         // the cursor goes round at the edges
  bool helpOfParent = false;  // F1 tells of the cell that the sheet was opened from
  int firstColumn = 0;        // where the cursor stands when the sheet is first opened
  int bankRows = 0;           // when not 0, the sheet shows one bank of so many rows at a time
  int labelWidth = 3;         // of a table's row labels

  std::optional<SheetId> follows;  // the sheet before this one in a chain that opens together
  std::vector<SheetLink> links;

  // All that follows is optional. The texts are asked for again whenever a row is drawn.

  // Changes a copy of this descriptor each time the sheet is opened, to suit the data.
  std::function<void(SheetDescriptor&)> adjust;
  // The item that a word of the item list stands for in a row.
  std::function<ItemId(ItemId, int row)> remapItem;
  // What the row's items find in `Cell::memory`, in place of the whole image.
  std::function<support::Memory(int row)> record;
  // Sees every call of an item first. A text that it gives is the cell's, and the item is not run.
  std::function<std::optional<std::string>(const Cell&)> guard;
  std::function<std::string(int row)> rowLabel;
  std::function<std::string(int cursorRow)> corner;  // its lines are separated by "\n"
  // Whether the lines of the title section that begin with "@" are shown; they are by default.
  std::function<bool()> showsOptionalRows;
  // The cursor's row at each opening, in place of the row that it was left in.
  std::function<int()> openingRow;
  // Draws more into the main pane, after rows have been drawn or the cursor has moved.
  std::function<void(const Sheet&, screen::Window&)> decorate;
  // In place of the title section's lines.
  std::vector<std::string> titleLines;

  // The words of the item list at which printing goes on to another page.
  std::vector<int> printBreaks;
  // The lines of a further page that is printed behind the sheet's chain.
  std::function<std::vector<std::string>()> printAppendix;
};

}  // namespace zarn::editor
