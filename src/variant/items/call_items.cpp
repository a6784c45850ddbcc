#include "variant/items/call_items.h"

#include "editor/dialogs/choice_lists.h"
#include "radio/items/value_editors.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"
#include "variant/model/signalling.h"

namespace zarn::variant {
namespace {

namespace key = platform::key;
using support::Format;
using support::Limit;
using support::Memory;

constexpr int kNumberWidth = 3;
constexpr int kListWidth = 22;

// Its first entry is none, so that an entry's place is its code's number.
editor::ChoiceList TxCodeList(const Cell& cell, const TxCodes& codes, int number,
                              std::function<void(int)> store) {
  std::vector<std::string> entries{" OFF"};
  for (int index = 0; index < codes.count(cell.image); ++index) {
    entries.push_back(Format(" %2d   %s", index + 1, codes.describe(cell, index)));
  }
  return {.entries = std::move(entries),
          .initial = number,
          .store = std::move(store),
          .width = kListWidth,
          .title = "Ssel5t"};
}

void StoreTypedReference(Memory reference, std::string_view typed, int codes) {
  std::string text = support::UpperText(typed);
  reference.Set(kCodeLongTone, std::erase(text, 'L') > 0);
  if (const auto number = support::ParseInteger(text)) {
    reference.Set(kCodeNumber, Limit(*number, 0, codes));
  }
}

}  // namespace

std::string TxCodeReference::operator()(const Cell& cell) const {
  const Memory reference = cell.memory.Sub({at.byte, 1});
  const int number = reference.Get(kCodeNumber);
  const bool longTone = reference.Get(kCodeLongTone);
  const int count = codes.count(cell.image);

  if (editor::StepOf(cell.key) != 0 || support::UpperChar(cell.key) == 'L') {
    if (number != 0 || !flagNeedsCode) reference.Set(kCodeLongTone, !longTone);
  } else if (cell.key == key::kEnter) {
    cell.tools.lists.PopupChoiceList(TxCodeList(cell, codes, number, [=](int picked) {
      if (picked != number) reference.Set(kCodeLongTone, false);
      reference.Set(kCodeNumber, picked);
    }));
  } else if (const auto typed = editor::TypeInto(cell, {.width = kNumberWidth, .extra = "L"})) {
    StoreTypedReference(reference, *typed, count);
  }

  if (number == 0) return {};
  return number > count ? "`g***`Z" : Format("%2d%s", number, longTone ? "L" : "");
}

std::string AnswerBack::operator()(const Cell& cell) const {
  const editor::Value byte = editor::ValueAt(cell.memory, at);
  const int count = codes.count(cell.image);
  const int choice = AnswerChoice(byte.get(), count);

  if (const int step = editor::StepOf(cell.key); step != 0) {
    byte.set(kAnswerLevels[support::Wrap(choice + step, levels)]);
  } else if (cell.key == key::kEnter) {
    editor::ChoiceLists& lists = cell.tools.lists;
    auto entries = support::Choices(cell.tools.texts.TextLine(listKey, 1));
    entries.resize(cell.model.pmr ? kAnswerWithCode + 1 : levels);
    const editor::ChoiceList codeList =
        TxCodeList(cell, codes, choice == kAnswerWithCode ? byte.get() : 0, byte.set);
    lists.PopupChoiceList({std::move(entries), choice, [&lists, byte, codeList](int picked) {
                             if (picked == kAnswerWithCode) return lists.PopupChoiceList(codeList);
                             byte.set(kAnswerLevels[picked]);
                           }});
  } else if (cell.model.pmr) {
    const auto typed = editor::TypeInto(cell, {.width = kNumberWidth});
    if (const auto number = support::ParseInteger(typed.value_or(""))) {
      byte.set(Limit(*number, 0, count));
    }
  }
  return Format(support::ChoiceText(cell.tools.texts.Text(listKey), choice), byte.get());
}

}  // namespace zarn::variant
