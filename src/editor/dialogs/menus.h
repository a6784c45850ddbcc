// The menu bar and the menus that drop down from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/dialogs/questions.h"
#include "editor/items/item_table.h"
#include "editor/profile.h"
#include "editor/sheets/control.h"

namespace zarn::editor {

struct MenuEntry {
  std::string caption;
  char hotKey;  // in upper case; a blank for none
  Action action;
};

struct Menu {
  int width;
  std::function<std::vector<MenuEntry>()> entries;    // asked for at each opening
  std::function<int()> openingRow;                    // optional
  std::function<void(platform::KeyCode)> onOtherKey;  // optional; sees the keys that pick nothing
};

// A menu that never changes: the fields of a line of captions, a hot key and an action for each.
Menu FixedMenu(int width, std::string_view captions, std::string_view hotKeys,
               std::vector<Action> actions);

// The menu stays open behind an action, until that leads elsewhere.
class Menus {
 public:
  Menus(const EditorProfile& profile, const TextFile& texts, ItemTable& items, Sheets& sheets,
        Control& control)
      : profile_(profile), texts_(texts), items_(items), sheets_(sheets), control_(control) {}

  // The bar's captions are the fields of "m_top". The second menu is the sheet menu.
  void Define(std::string_view hotKeys, std::vector<Menu> menus);
  // Alt with the hot key of a menu of the bar.
  bool OpensMenu(platform::KeyCode code) const;

 private:
  void DefineMenu(int index, int x);
  std::string BarItem(const Cell& cell);
  std::string MenuItem(const Cell& cell);
  void Open(int index, ControlCommand command, SheetState leftState);

  const EditorProfile& profile_;
  const TextFile& texts_;
  ItemTable& items_;
  Sheets& sheets_;
  Control& control_;
  std::string hotKeys_;
  std::vector<Menu> menus_;
  std::vector<std::vector<MenuEntry>> entries_;  // of each menu, as it was last opened
};

}  // namespace zarn::editor
