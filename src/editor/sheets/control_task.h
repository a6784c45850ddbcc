// The editor's one consumer of keys: the item under the cursor first, then moving and leaving.
#pragma once

#include <functional>

#include "editor/changes.h"
#include "editor/dialogs/key_repeat.h"
#include "editor/dialogs/messages.h"
#include "editor/document.h"
#include "editor/items/item_table.h"
#include "editor/sheets/control.h"
#include "screen/keyboard.h"
#include "screen/scheduler.h"

namespace zarn::editor {

class ControlTask {
 public:
  struct Parts {
    screen::Keyboard& keyboard;
    platform::Clock& clock;
    Sheets& sheets;
    Control& control;
    const ItemTable& items;
    Messages& messages;
    Changes& changes;
    const Presentation& presentation;
    SheetId sheetMenu;
    std::function<void()> exit;                        // Alt-F4
    std::function<bool(platform::KeyCode)> opensMenu;  // an Alt key that opens a menu of the bar
  };

  explicit ControlTask(Parts parts) : parts_(std::move(parts)), repeat_(parts_.clock) {}

  screen::Activity operator()();

 private:
  void HandleKey(platform::KeyCode code, bool shift);
  void OfferToItem(platform::KeyCode code);
  void ShowHelp(Sheet& sheet);
  bool FollowSheetLink(platform::KeyCode code);
  void Move(support::Point step);
  void Page(int direction);
  void StepDataSheet(int direction);
  bool AltTapped(platform::KeyCode code);
  void CarryToMenuBar(platform::KeyCode code);
  void LeaveSheet();
  void SheetSelectorTask();

  Parts parts_;
  KeyRepeat repeat_;
  bool menuTapLatch_ = false;  // Alt went down on the menu bar, and leaves it when it comes up
  bool selectorShown_ = false;
};

}  // namespace zarn::editor
