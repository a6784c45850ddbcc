#include "variant/items/cell.h"

#include "radio/items/value_editors.h"

namespace zarn::variant {

void AddItems(editor::ItemTable& table, const Document& document, const Items& items) {
  table.Add(items, [&document](const editor::Cell& cell) {
    return Cell{cell, document.CurrentModel()};
  });
}

Action Only(Needs needs, Action action) {
  return [needs, run = std::move(action)](const Cell& cell) {
    const bool met =
        (cell.model.pmr || needs == Needs::kMulti) && (cell.model.multi || needs == Needs::kPmr);
    if (met) return run(cell);
    const std::string& reason = cell.tools.texts.TextLine("Rexc", static_cast<int>(needs));
    return radio::ItemNotAvailable(cell, reason);
  };
}

Action ByModel(Action lmr, Action pmr) {
  return [forLmr = std::move(lmr), forPmr = std::move(pmr)](const Cell& cell) {
    const Action& action = cell.model.pmr ? forPmr : forLmr;
    return action ? action(cell) : "";
  };
}

}  // namespace zarn::variant
