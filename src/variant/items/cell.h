// The cell that both editions' items are called with, and items that depend on the model.
#pragma once

#include <functional>
#include <string>

#include "editor/items/item_table.h"
#include "variant/document.h"

namespace zarn::variant {

struct Cell : editor::Cell {
  Model model;
};

using Items = editor::Items<Cell>;
using Action = std::function<std::string(const Cell&)>;

void AddItems(editor::ItemTable& table, const Document& document, const Items& items);

// In the order of the lines of "Rexc".
enum class Needs { kMulti, kPmr, kPmrMulti };

// In any other model the cell shows dashes, and its keys say why.
Action Only(Needs needs, Action action);
// An action may be missing, for a cell that stays empty.
Action ByModel(Action lmr, Action pmr);

}  // namespace zarn::variant
