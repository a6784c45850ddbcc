// All items of an editor by their ids: the one entry point that shows and edits any cell.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "editor/items/item.h"

namespace zarn::editor {

class ItemTable {
 public:
  ItemTable(const Tools& tools, support::Memory image) : tools_(tools), image_(image) {}

  void Add(const Items<>& items);

  // `bind` makes the editor's own kind of cell from the plain one, for each call.
  template <class CellType, class Bind>
  void Add(const Items<CellType>& items, Bind bind) {
    for (const auto& [ids, width, action, help] : items) {
      Item<> item{ids, width, nullptr, help};
      if (action) item.action = [bind, run = action](const Cell& cell) { return run(bind(cell)); };
      Add({item});
    }
  }

  int Width(ItemId id) const { return items_.at(id).width; }
  void SetWidth(ItemId id, int width) { items_.at(id).width = width; }
  std::string HelpSection(ItemId id) const;

  // The column is a word of the sheet's item list that is not a gap.
  std::string ItemAction(Sheet& sheet, int column, int row, platform::KeyCode code) const;

 private:
  const Tools& tools_;
  support::Memory image_;
  std::map<ItemId, Item<>> items_;
};

}  // namespace zarn::editor
