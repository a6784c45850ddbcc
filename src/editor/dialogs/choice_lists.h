// The pop-up list beside the cursor, from which one entry is picked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/items/item_table.h"
#include "editor/profile.h"
#include "editor/sheets/control.h"

namespace zarn::editor {

struct ChoiceList {
  std::vector<std::string> entries;  // with markup
  int initial = 0;
  // The list has closed when this runs, so it may open another list, a question or a field.
  std::function<void(int picked)> store;
  int width = 0;  // of an entry; 0 suits the widest
  // The entries run down the first column, then down the next. A cell behind the last entry
  // cannot be picked.
  int columns = 1;
  int rows = 0;  // of a column; 0 for as few as hold the entries
  // The key of a section whose first two lines stand above the list.
  std::string title;
  // Sees every key but Enter, and may answer with an entry that is then picked at once.
  std::function<std::optional<int>(platform::KeyCode)> shortcut;
};

class ChoiceLists {
 public:
  ChoiceLists(const EditorProfile& profile, ItemTable& items, Sheets& sheets, Control& control);

  void PopupChoiceList(ChoiceList list);

 private:
  std::string Entry(const Cell& cell);

  Slot slot_;
  int hintPage_;
  ItemTable& items_;
  Sheets& sheets_;
  Control& control_;
  ChoiceList list_;
};

}  // namespace zarn::editor
