#include "editor/items/values.h"

#include "editor/dialogs/choice_lists.h"
#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {

namespace key = platform::key;

Value ValueAt(support::Memory memory, support::Bits field) {
  return {[=] { return memory.Get(field); }, [=](int value) { memory.Set(field, value); }};
}

int StepOf(platform::KeyCode code) {
  if (code == key::kSpace) return 1;
  return code == key::kBackspace ? -1 : 0;
}

std::string EditChoice(const Cell& cell, std::string_view listKey, const Value& value,
                       std::optional<int> count) {
  const TextFile& texts = cell.tools.texts;
  if (cell.key == key::kEnter || StepOf(cell.key) != 0) {
    std::vector<std::string> entries = support::Choices(texts.TextLine(listKey, 1));
    if (count) entries.resize(*count);
    if (cell.key == key::kEnter) {
      cell.tools.lists.PopupChoiceList({std::move(entries), value.get(), value.set});
    } else {
      value.set(support::Wrap(value.get() + StepOf(cell.key), support::Count(entries)));
    }
  }
  return support::ChoiceText(texts.Text(listKey), value.get());
}

std::optional<std::string> TypeInto(const Cell& cell, const Field& field) {
  if (!field.OpensOn(cell.key)) return std::nullopt;
  return cell.tools.lineEditor.EditField(cell.sheet, field, cell.key);
}

}  // namespace zarn::editor
