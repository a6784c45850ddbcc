/*
 * Edits comments, flag rows, DTMF texts and the functions given to keys. The first three pass the
 * key to a shared editor and differ in the characters or bits they allow. A key's function is
 * stored as a code, which is looked up in the caller's list on each call; Enter opens that list,
 * and a step moves to the next allowed function.
 */
#include "radio/items/setting_editors.h"

#include <algorithm>

#include "editor/dialogs/choice_lists.h"
#include "radio/model/key_options.h"
#include "screen/markup.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using editor::CharClass;
using editor::TypeInto;
using support::Count;

// The columns at the right end of the cell that are kept for the option's text. The popup list is
// narrower by as much.
constexpr int kOptionWidth = 2;

void ListKeyFunctions(const Cell& cell, support::Byte at, const std::vector<KeyChoice>& functions,
                      int current) {
  editor::ChoiceList list{.initial = current, .width = cell.width - kOptionWidth};
  for (const KeyChoice& function : functions) {
    // A function that is not allowed stays in the list in another colour. Leaving it out would
    // shift the places, and the picked place is used as an index below.
    list.entries.push_back((function.allowed ? " " : " `f") + function.name);
  }
  // The functions are copied, since the caller's list need not last until the user picks.
  list.store = [functions, at, image = cell.image, &tools = cell.tools](int picked) {
    const KeyChoice& function = functions[picked];
    image.Set(at, function.code);
    // The code is already stored here, so the second list, for the option, adds to the choice and
    // does not decide on it.
    if (!function.option) return;
    const Value option = editor::ValueAt(image, KeyOptionBit(*function.option));
    tools.lists.PopupChoiceList(
        {support::Choices(tools.texts.TextLine("m_phl", 1)), option.get(), option.set});
  };
  cell.tools.lists.PopupChoiceList(std::move(list));
}

}  // namespace

std::string Comment::operator()(const Cell& cell) const {
  const std::string stored = cell.memory.Get(at);
  const auto typed = TypeInto(cell, {.width = at.size,
                                     .characters = CharClass::kPrintable,
                                     .text = support::BlankControlCharacters(stored)});
  if (typed) cell.memory.Set(at, *typed);
  // Escaping keeps a markup character in the user's own text from being taken as a colour change.
  return screen::EscapeMarkup(support::PrintableText(stored));
}

std::string BitRow::operator()(const Cell& cell) const {
  return EditBitRow(cell, editor::ValueAt(cell.memory, at), at.width);
}

std::optional<std::string> TypeDtmf(const Cell& cell, const std::string& text, int length) {
  return TypeInto(cell, {.width = length, .extra = " ABCDEF*#", .text = text});
}

std::string EditKeyFunction(const Cell& cell, support::Byte at,
                            const std::vector<KeyChoice>& functions, std::string_view errorKey) {
  const editor::TextFile& texts = cell.tools.texts;
  // The code below takes an entry from the list even when the stored code is not found, so an
  // empty list has to end here.
  if (functions.empty()) return texts.Text(errorKey);
  const auto found = std::ranges::find(functions, cell.image.Get(at), &KeyChoice::code);
  const int current = found == functions.end() ? 0 : static_cast<int>(found - functions.begin());

  if (cell.key == platform::key::kEnter) ListKeyFunctions(cell, at, functions, current);
  const int step = editor::StepOf(cell.key);
  // The search goes round the list once and ends at the present function, so it stops even if none
  // is allowed, and then nothing changes. With four functions, the last one current and the first
  // not allowed, a step of 1 tries place 0 and then takes place 1.
  for (int distance = 1; step != 0 && distance <= Count(functions); ++distance) {
    const KeyChoice& next = functions[support::Wrap(current + distance * step, Count(functions))];
    if (!next.allowed) continue;
    cell.image.Set(at, next.code);
    break;
  }

  // This is the function found before the key was handled, so the text does not yet show a step
  // made above.
  const KeyChoice& function = functions[current];
  if (!function.allowed) return texts.Text(errorKey);
  if (!function.option) return function.name;
  const bool option = cell.image.Get(KeyOptionBit(*function.option));
  return support::PadText(function.name, cell.width - kOptionWidth) +
         support::ChoiceText(texts.Text("m_phl"), option ? 1 : 0);
}

}  // namespace zarn::radio
