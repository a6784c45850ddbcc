/*
 * Reads one key per pass and turns it into an item's action, a cursor move or a change of sheet.
 * Leaving a sheet or following a link only posts a command to Control, which the pass carries out
 * after the key has been handled, so the code in between still works on the old sheet.
 * StepDataSheet is different: it switches at once and shows the sheet menu. A key meant for a
 * sheet further up is pushed back or passed on, and a later pass handles it there.
 */
#include "editor/sheets/control_task.h"

#include <algorithm>

#include "support/arithmetic.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using platform::KeyCode;
using screen::Activity;
using support::Count;
using support::Limit;
using support::Point;

constexpr int kPageRows = 10;

bool IsPageKey(KeyCode code) { return code == key::kPageUp || code == key::kPageDown; }

// True when the arrow key finds no further cell on the sheet.
bool AtEdge(const Sheet& sheet, KeyCode code) {
  const auto& items = sheet.shape.items;
  const auto isGap = [](int word) { return word < 0; };
  const auto cursor = items.begin() + sheet.column;
  switch (code) {
    case key::kUp: return sheet.row == 0;
    case key::kDown: return sheet.row == sheet.shape.rows - 1;
    // With the items {-5, 12, 13} and the cursor in column 1, Left is at the edge, as only a gap
    // lies before it.
    case key::kLeft: return std::all_of(items.begin(), cursor, isGap);
    default: return std::all_of(cursor + 1, items.end(), isGap);
  }
}

int ArrivalRow(const Sheet& from, const Sheet& to, const SheetLink& link) {
  if (link.key == key::kDown) return 0;
  if (link.key == key::kUp) return to.shape.rows - 1;
  return link.keepsRow || SideBySide(from, to) ? from.row : to.row;
}

}  // namespace

Activity ControlTask::operator()() {
  Control& control = parts_.control;
  // Takes up a command posted since the last pass, so that the key read next goes to the sheet it
  // leads to.
  control.CarryOutCommand();

  KeyCode code = parts_.keyboard.GetKey();
  // AltTapped stands first in the condition because it also keeps menuTapLatch_, which has to
  // follow Alt even while the selector is shown.
  const bool altTapped = AltTapped(code) && !selectorShown_;
  if (selectorShown_ && !IsPageKey(code)) code = key::kNone;
  Move(repeat_.Repeat(code, parts_.keyboard.Held().shift));
  if (altTapped) LeaveSheet();
  if (code != key::kNone) HandleKey(code, parts_.keyboard.Flags().shift);

  // A held arrow key must not go on moving the cursor on the sheet that is entered next.
  if (control.CommandPending()) repeat_.Stop();
  control.CarryOutCommand();
  if (code != key::kNone && parts_.changes.NoticeEdit()) parts_.sheets.RefreshOpenSheets();
  if (selectorShown_) SheetSelectorTask();

  // While Alt is down, a menu shows its hot keys rather than its cursor.
  const bool hotKeysOnly = parts_.keyboard.Held().alt && !control.Current().IsData();
  parts_.sheets.SetSheetWindowState(control.Current(),
                                    hotKeysOnly ? SheetState::kNeighbour : SheetState::kActive);

  if (code != key::kNone || altTapped) return Activity::kBusy;
  return repeat_.Running() ? Activity::kTicking : Activity::kIdle;
}

// The order decides who gets a key. F1, Alt-F4 and an arrow that follows a link are used up before
// the item sees them. Paging, Alt letters, Esc and plain arrows come after it, so an item keeps
// such a key for itself by posting any command, SwallowKey included.
void ControlTask::HandleKey(KeyCode code, bool shift) {
  Control& control = parts_.control;
  const bool onMenuBar = &control.Current() == &control.MenuBar();
  if (parts_.keyboard.KeyPassedOn() && !onMenuBar) return CarryToMenuBar(code);
  if (code == key::kF1) return ShowHelp(control.Current());
  if (code == key::kAltF4) return parts_.exit();
  if (FollowSheetLink(code)) return;
  OfferToItem(code);
  if (control.CommandPending()) return;

  if (IsPageKey(code)) {
    const int direction = code == key::kPageDown ? 1 : -1;
    return shift ? StepDataSheet(direction) : Page(direction);
  }
  // Most terminals tell of Alt only together with a letter, which then has to do for both. A letter
  // that names no menu of the bar may still be one of a menu on the way there.
  if (platform::AltKeyToChar(code) != code && !onMenuBar) {
    if (parts_.opensMenu(code)) return CarryToMenuBar(code);
    // The sheet that this one leads to reads the key again. On the menu bar this would send the
    // key to and fro between bar and data sheet, hence the test above.
    parts_.keyboard.PushBackKey(code);
    return LeaveSheet();
  }
  if (code == key::kEscape) return LeaveSheet();
  Move(ArrowStep(code));
}

void ControlTask::OfferToItem(KeyCode code) {
  Sheet& sheet = parts_.control.Current();
  parts_.items.ItemAction(sheet, sheet.column, sheet.row, code);
  // The action may have changed what the row shows, or closed the sheet, so the windows are
  // tested.
  if (sheet.windows) sheet.windows->QueueRow(sheet.row);
}

// Tries the item's section with each suffix in turn and stops at the first for which ErrorBox
// returns true; the plain section comes last. A sheet with helpOfParent must have a parent.
void ControlTask::ShowHelp(Sheet& sheet) {
  if (sheet.shape.helpOfParent) return ShowHelp(*sheet.parent);
  const std::string section = parts_.items.HelpSection(sheet.CursorItem());
  for (const std::string& suffix : parts_.presentation.HelpSuffixes()) {
    if (parts_.messages.ErrorBox(section + suffix)) return;
  }
  parts_.messages.ErrorBox(section);
}

bool ControlTask::FollowSheetLink(KeyCode code) {
  Sheet& sheet = parts_.control.Current();
  for (const SheetLink& link : sheet.shape.links) {
    const bool inColumns = sheet.column >= link.from.first && sheet.column <= link.from.last;
    if (link.key != code || !inColumns || !AtEdge(sheet, code)) continue;
    Sheet& target = parts_.sheets[link.target];
    // The target's cursor is placed before the sheet is entered, and keeps its column as far as
    // the link allows: column 7 with a range of 2 to 4 becomes 4.
    parts_.sheets.MoveCursor(target, Limit(target.column, link.to.first, link.to.last),
                             ArrivalRow(sheet, target, link));
    parts_.control.PostControlCommand(link.target, ControlCommand::kNewHome,
                                      SheetState::kNeighbour);
    return true;
  }
  return false;
}

void ControlTask::Move(Point step) {
  if (step == Point{}) return;
  Sheet& sheet = parts_.control.Current();
  int row = sheet.row + step.y;
  if (const int bank = sheet.shape.bankRows; bank > 0) {
    // With banks of 8 rows and the cursor in row 13, the bank is rows 8 to 15, and Down stops at
    // 15.
    const int first = sheet.row / bank * bank;
    row = Limit(row, first, first + bank - 1);
  }
  parts_.sheets.MoveCursor(sheet, sheet.column + step.x, row);
}

void ControlTask::Page(int direction) {
  Sheet& sheet = parts_.control.Current();
  const SheetDescriptor& shape = sheet.shape;
  // Banks go round and keep the row within the bank: 32 rows in banks of 8 lead from row 27 to row
  // 3. Without banks the cursor stops at the end, so of 16 rows, row 12 leads to 15.
  const int row = shape.bankRows > 0
                      ? support::Wrap(sheet.row + direction * shape.bankRows, shape.rows)
                      : Limit(sheet.row + direction * kPageRows, 0, shape.rows - 1);
  parts_.sheets.MoveCursor(sheet, sheet.column, row);
}

void ControlTask::StepDataSheet(int direction) {
  const std::optional<int> index = parts_.control.DataSheetIndex(parts_.control.Current());
  if (!index) return;
  const std::vector<SheetOrderEntry> order = parts_.presentation.SheetOrderList();
  parts_.control.SwitchTo(order[support::Wrap(*index + direction, Count(order))].sheet);
  // Until Shift comes up, the task now drops every key but PgUp and PgDn.
  selectorShown_ = true;
}

// On the menu bar Alt may be the first half of a hot key, so it counts only when it comes up.
bool ControlTask::AltTapped(KeyCode code) {
  const bool pressed = parts_.keyboard.AltNewlyPressed() && code == key::kNone;
  if (&parts_.control.Current() != &parts_.control.MenuBar()) {
    // Cleared here so that the Alt press that led to the bar does not also leave it when the key
    // comes up.
    menuTapLatch_ = false;
    return pressed;
  }
  if (pressed) menuTapLatch_ = true;
  return !parts_.keyboard.Flags().alt && std::exchange(menuTapLatch_, false);
}

// Sheet by sheet, without showing the key to those in between.
void ControlTask::CarryToMenuBar(KeyCode code) {
  parts_.keyboard.PassOnKey(code);
  LeaveSheet();
}

// A data sheet opens the menu bar as its child, so Esc there returns to the same sheet. The whole
// chain is dimmed here because the posted state covers only the current member.
void ControlTask::LeaveSheet() {
  Control& control = parts_.control;
  if (!control.Current().IsData()) return control.PostBack();
  for (Sheet* member : control.Current().Chain()) {
    parts_.sheets.SetSheetWindowState(*member, SheetState::kInactive);
  }
  control.PostControlCommand(control.MenuBar().defined.id, ControlCommand::kChild,
                             SheetState::kInactive);
}

// For as long as Shift stays down, the sheet menu shows where Shift+PgUp and PgDn have led.
void ControlTask::SheetSelectorTask() {
  selectorShown_ = parts_.keyboard.Held().shift;
  // The menu is only shown: Control's current sheet is still the data sheet.
  parts_.sheets.SetSheetWindowState(parts_.sheets[parts_.sheetMenu],
                                    selectorShown_ ? SheetState::kActive : SheetState::kClosed);
}

}  // namespace zarn::editor
