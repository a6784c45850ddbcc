/*
 * Hands the keyboard from one sheet to another in two steps: a request is posted while a key is
 * being handled, and CarryOutCommand later takes it, finds the destination and enters it.
 * CloseCurrent and SwitchTo do both steps at once and then post a swallowed key, so that a command
 * is still pending when they return. Start has to run first, because posting and leaving follow
 * the current sheet, which is null until then.
 */
#include "editor/sheets/control.h"

#include <algorithm>

namespace zarn::editor {

void Control::Start() {
  home_ = &sheets_[presentation_.SheetOrderList().front().sheet];
  Enter(*home_);
}

// Every member of a chain gives its head's place, since the order is searched for the head alone.
std::optional<int> Control::DataSheetIndex(Sheet& sheet) const {
  const std::vector<SheetOrderEntry> order = presentation_.SheetOrderList();
  const auto entry =
      std::ranges::find(order, sheet.ChainHead().defined.id, &SheetOrderEntry::sheet);
  if (entry == order.end()) return std::nullopt;
  return entry - order.begin();
}

void Control::PostControlCommand(SheetId target, ControlCommand command, SheetState leftState) {
  pending_ = {command, &sheets_[target], leftState};
}

void Control::PostBack() {
  if (!current_->parent) platform::FatalError(console_, "no parent sheet.");
  pending_ = {ControlCommand::kBack, current_->parent, SheetState::kClosed};
}

void Control::SwallowKey() { pending_ = {ControlCommand::kSwallowKey, current_, current_->state}; }

void Control::CarryOutCommand() {
  const std::optional<Request> request = std::exchange(pending_, std::nullopt);
  if (!request || request->command == ControlCommand::kSwallowKey) return;
  Sheet& left = *current_;
  // Destination reads current_ as the sheet being left, so it has to run before Enter replaces it.
  Sheet& next = Destination(*request);
  if (&next != &left) sheets_.SetSheetWindowState(left, request->leftState);
  Enter(next);
  if (request->command == ControlCommand::kChildBesideCursor) {
    sheets_.PlacePopupNearCursor(next, left);
  }
}

Sheet& Control::Destination(const Request& request) {
  Sheet& target = *request.target;
  switch (request.command) {
    case ControlCommand::kSwitch:
      // A target whose chain is not in the sheet order gives way to the first data sheet.
      home_ =
          DataSheetIndex(target) ? &target : &sheets_[presentation_.SheetOrderList().front().sheet];
      return home_->lastActive ? *home_->lastActive : *home_;
    case ControlCommand::kNewHome: home_ = &target; break;
    case ControlCommand::kSibling: target.parent = current_->parent; break;
    case ControlCommand::kChild:
    case ControlCommand::kChildBesideCursor: target.parent = current_; break;
    case ControlCommand::kBack:
    case ControlCommand::kSwallowKey: break;
  }
  return target;
}

void Control::Enter(Sheet& sheet) {
  current_ = &sheet;
  for (Sheet* member : sheet.Chain()) {
    member->lastActive = &sheet;
    if (member != &sheet) sheets_.SetSheetWindowState(*member, SheetState::kNeighbour);
  }
  sheets_.SetSheetWindowState(sheet, SheetState::kActive);
  sheets_.Raise(sheet);
  // Leaving the menu bar with PostBack closes it; this brings it back, dimmed.
  if (sheet.IsData()) sheets_.SetSheetWindowState(MenuBar(), SheetState::kInactive);
}

void Control::CloseCurrent() {
  PostBack();
  CarryOutCommand();
  SwallowKey();
}

void Control::SwitchTo(SheetId sheet) {
  for (Sheet* open : sheets_.OpenSheets()) sheets_.SetSheetWindowState(*open, SheetState::kClosed);
  PostControlCommand(sheet, ControlCommand::kSwitch, SheetState::kClosed);
  CarryOutCommand();
  SwallowKey();
}

}  // namespace zarn::editor
