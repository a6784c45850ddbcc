// Which sheet has the keyboard, and the commands by which items hand it to another.
#pragma once

#include <optional>

#include "editor/document.h"
#include "editor/sheets/sheets.h"

namespace zarn::editor {

enum class ControlCommand {
  kSwitch,             // the target's chain becomes home, at the member that was active last
  kSibling,            // the target takes this sheet's place under its parent
  kChild,              // Esc will lead from the target back here
  kChildBesideCursor,  // the same, with the target placed beside this sheet's cursor
  kBack,
  kSwallowKey,  // the key has been used, and nothing else happens
  kNewHome,     // the target itself becomes home
};

// A command is carried out when the key that posted it has been handled. Only the last counts.
class Control {
 public:
  Control(Sheets& sheets, platform::Console& console, const Presentation& presentation,
          SheetId menuBar)
      : sheets_(sheets), console_(console), presentation_(presentation), menuBar_(menuBar) {}

  // Opens the first data sheet.
  void Start();

  Sheet& Current() const { return *current_; }
  Sheet& Home() const { return *home_; }
  Sheet& MenuBar() const { return sheets_[menuBar_]; }
  // The place of the sheet's chain in the sheet order.
  std::optional<int> DataSheetIndex(Sheet& sheet) const;

  // `leftState` is what becomes of the sheet that is left.
  void PostControlCommand(SheetId target, ControlCommand command, SheetState leftState);
  void PostBack();
  void SwallowKey();
  bool CommandPending() const { return pending_.has_value(); }
  void CarryOutCommand();

  // Closes the current box at once, so that what it was opened for starts from its parent.
  void CloseCurrent();

  // At once, these close every sheet and open a chain of data sheets anew, so they also serve
  // after the data have changed to another model.
  void SwitchTo(SheetId sheet);
  void BackToHomeAction() { SwitchTo(home_->defined.id); }

 private:
  struct Request {
    ControlCommand command;
    Sheet* target;
    SheetState leftState;
  };

  Sheet& Destination(const Request& request);
  void Enter(Sheet& sheet);

  Sheets& sheets_;
  platform::Console& console_;
  const Presentation& presentation_;
  SheetId menuBar_;
  Sheet* current_ = nullptr;
  Sheet* home_ = nullptr;
  std::optional<Request> pending_;
};

}  // namespace zarn::editor
