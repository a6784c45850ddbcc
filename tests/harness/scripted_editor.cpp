/*
 * Drives a whole editor in-process and checks it through its screen, its data and its own objects.
 * GoTo puts the cursor on an item without the keys a user would need. VisitEverything goes through
 * the sheets in their order, opens cell after cell, follows the lists and sheets that these lead
 * to, and ends with the menus and dialogs. Along the way it checks that texts fit, that help is
 * there and that looking alone changes no data.
 */
#include "harness/scripted_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen/markup.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::harness {
namespace {

using editor::ItemId;
using editor::Sheet;
using support::Count;

// The rows of a table are alike, but for its ends.
bool WorthAVisit(const Sheet& sheet, int row) {
  // Where items are remapped by row, every row may hold something else and is visited. Otherwise a
  // table of 50 rows is visited in rows 0, 1 and 49.
  return sheet.shape.remapItem || row < 2 || row == sheet.shape.rows - 1;
}

// Without markup and outer blanks, a text can be compared with what stands on the screen.
std::string Plain(std::string_view text) { return support::Trim(screen::VisibleText(text)); }

}  // namespace

std::string ScriptedEditor::Hex(support::Block block) const {
  return support::BytesToHex(Image().Sub(block).Bytes());
}

std::string ScriptedEditor::CellText() const {
  Sheet& sheet = Current();
  // With kNone for a key, the call is used just to get the cell's text.
  return Plain(editor_->items.ItemAction(sheet, sheet.column, sheet.row, platform::key::kNone));
}

bool ScriptedEditor::ShowsMessage(std::string_view key) const {
  return support::Contains(Row(Console().ScreenSize().height - 1),
                           Plain(editor_->tools.texts.Text(key)));
}

bool ScriptedEditor::ShowsBox(std::string_view key) const {
  // The lines are looked for one by one, anywhere on the screen; their order and place are not
  // checked.
  return std::ranges::all_of(editor_->tools.texts.Lines(key),
                             [this](const std::string& line) { return Shows(Plain(line)); });
}

void ScriptedEditor::GoTo(ItemId item, int row) {
  for (const editor::SheetOrderEntry& entry : editor_->presentation.SheetOrderList()) {
    editor_->control.SwitchTo(entry.sheet);
    for (Sheet* sheet : Current().Chain()) {
      for (int cell = 0; cell < Count(sheet->shape.items) * sheet->shape.rows; ++cell) {
        const int column = cell / sheet->shape.rows;
        // The search takes a column at a time, from the wanted row on and round to the top. With 3
        // rows and row 2 wanted, it tries rows 2, 0 and 1 before the next column.
        const int atRow = (row + cell) % sheet->shape.rows;
        if (sheet->shape.items[column] > 0 && sheet->ItemAt(column, atRow) == item) {
          return GoTo(*sheet, column, atRow);
        }
      }
    }
  }
  ADD_FAILURE() << "no sheet has item " << item;
}

void ScriptedEditor::GoTo(Sheet& sheet, int column, int row) {
  if (&sheet != &Current()) {
    // The cursor can be moved only after the sheet has become the current one, so the posted
    // command is carried out at once.
    editor_->control.PostControlCommand(sheet.defined.id, editor::ControlCommand::kNewHome,
                                        editor::SheetState::kNeighbour);
    editor_->control.CarryOutCommand();
  }
  editor_->sheets.MoveCursor(sheet, column, row);
  Type("<+Shift><-Shift>");  // lets the editor draw
}

void ScriptedEditor::VisitEverything(const std::set<ItemId>& commandItems) {
  for (const editor::SheetOrderEntry& entry : editor_->presentation.SheetOrderList()) {
    editor_->control.SwitchTo(entry.sheet);
    for (Sheet* sheet : Current().Chain()) {
      VisitSheet(*sheet, commandItems);
      // The ASSERT in VisitSheet leaves only that method, so an editor that has ended must be
      // noticed here, before more keys are typed.
      if (ExitStatus()) return;
    }
  }
  VisitDialogs();
}

void ScriptedEditor::VisitSheet(Sheet& sheet, const std::set<ItemId>& commandItems) {
  ExpectTextsFit(sheet);
  for (int row = 0; row < sheet.shape.rows; ++row) {
    for (int column = 0; column < Count(sheet.shape.items); ++column) {
      // A negative entry is a gap between columns, not an item.
      if (sheet.shape.items[column] < 0 || !WorthAVisit(sheet, row)) continue;
      SCOPED_TRACE(support::Format("item %d in row %d", sheet.ItemAt(column, row), row));
      GoTo(sheet, column, row);
      if (sheet.IsData()) ExpectOwnHint();
      VisitCell(commandItems);
      ASSERT_FALSE(ExitStatus()) << ConsoleText();
    }
  }
}

void ScriptedEditor::VisitCell(const std::set<ItemId>& commandItems) {
  Sheet& sheet = Current();
  const bool isCommand = commandItems.contains(sheet.CursorItem());
  // The whole image is kept as text, so that a change of any byte shows in the comparison at the
  // end.
  const std::string before = Hex({0, Image().Size()});
  const std::string shown = CellText();
  if (!shown.empty()) ExpectHelp();

  Type("<Enter>");
  if (ExitStatus()) return;
  // A visible cursor means that a field has opened for typing. The second <Enter> takes its text
  // over unchanged.
  if (Console().ShownCursor().shape != platform::CursorShape::kHidden) {
    Type("<Enter>");
  } else if (Current().shape.helpOfParent) {
    ExpectTextsFit(Current());
    // In a list, <Enter> takes the entry that is already marked. For a command it could set
    // something going, so <Esc> closes the box instead.
    Type(isCommand ? "<Esc>" : "<Enter>");
  } else if (&Current() != &sheet) {
    // The item led to a sheet of its own, which is visited in full, with a VisitCell for each cell
    // worth it.
    VisitSheet(Current(), commandItems);
  }
  // An entry may have led on to a field or to another list.
  if (!ExitStatus() && Console().ShownCursor().shape != platform::CursorShape::kHidden)
    Type("<Esc>");
  while (!ExitStatus() && &Current() != &sheet) Type("<Esc>");
  if (ExitStatus()) return;

  editor_->messages.Clear();
  EXPECT_TRUE(isCommand || before == Hex({0, Image().Size()}))
      << "Enter twice changed the data: \"" << shown << "\" is now \"" << CellText() << '"';
}

void ScriptedEditor::VisitDialogs() {
  editor_->control.BackToHomeAction();
  Type("<Esc><Down>");
  for (int menu = 1; menu < Count(editor_->control.MenuBar().shape.items); ++menu) {
    ExpectTextsFit(editor_->control.MenuBar());
    ExpectTextsFit(Current());
    ExpectHelp();
    Type("<Right>");
  }
  editor_->control.BackToHomeAction();
  // Without unsaved changes <A-F4> would end the editor instead of asking, and there would be no
  // question to get help on.
  editor_->changes.SetModified(true);
  for (const std::string_view keys : {"<A-f>l", "<Enter>", "<A-F4>", "<Right>"}) {
    Type(keys);
    ExpectHelp();
  }
  editor_->control.BackToHomeAction();
}

// A cell may run on into the gap behind it. On a data sheet, a row's title keeps a blank before the
// rule behind it.
void ScriptedEditor::ExpectTextsFit(Sheet& sheet) const {
  const std::vector<int>& words = sheet.shape.items;
  const editor::SheetDescriptor& shape = sheet.shape;
  if (sheet.IsData() && shape.layout == editor::LayoutKind::kColumns && words.at(0) < 0) {
    const auto& lines =
        shape.title.empty() ? shape.titleLines : editor_->tools.texts.Lines(shape.title);
    for (int line = shape.headerLines; line < Count(lines); ++line) {
      const std::string_view title = lines[line];
      const std::string text =
          screen::VisibleText(title.starts_with('@') ? title.substr(1) : title);
      // A gap of -20 in front leaves 18 characters for a title. A blank text counts as 0, since
      // npos + 1 wraps round to 0.
      EXPECT_LE(static_cast<int>(text.find_last_not_of(' ') + 1), -words[0] - 2)
          << '"' << text << "\" of sheet " << sheet.defined.id;
    }
  }
  for (int column = 0; column < Count(words); ++column) {
    if (words[column] < 0) continue;
    const bool gapFollows = column + 1 < Count(words) && words[column + 1] < 0;
    // The gap is negative, so subtracting it adds room: an item 10 wide before a gap of -3 may
    // fill 13.
    const int room = editor_->items.Width(words[column]) - (gapFollows ? words[column + 1] : 0);
    for (int row = 0; row < sheet.shape.rows; ++row) {
      const std::string text =
          screen::VisibleText(editor_->items.ItemAction(sheet, column, row, platform::key::kNone));
      EXPECT_LE(static_cast<int>(text.find_last_not_of(' ') + 1), room)
          << '"' << text << "\" of item " << sheet.ItemAt(column, row);
    }
  }
}

// The hint panel stands below the menu bar, right of the status panel.
void ScriptedEditor::ExpectOwnHint() const {
  // Throws when the menu bar has no hint page.
  const int menuPage = editor_->control.MenuBar().shape.hintPage.value();
  const std::string menuHint =
      Plain(editor_->tools.texts.TextLine(editor::NumberedKey("KM", menuPage), 0));
  EXPECT_FALSE(support::Contains(Row(1), menuHint))
      << "item " << Current().CursorItem() << " has the menus' hint";
}

void ScriptedEditor::ExpectHelp() {
  Type("<F1>");
  if (ExitStatus()) return;
  const bool shown = editor_->messages.BoxOpen();
  EXPECT_TRUE(shown) << "no help for item " << Current().CursorItem();
  // With no box open, <Esc> would close the menu or list that is being visited.
  if (shown) Type("<Esc>");
}

}  // namespace zarn::harness
