#include "variant/items/call_items.h"

#include "editor/dialogs/choice_lists.h"
#include "radio/items/channel_editors.h"
#include "radio/items/setting_editors.h"
#include "radio/model/digits.h"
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

radio::CodeTexts TextsOf(const Cell& cell, const TxCodes& codes) {
  return [cell, codes] {
    std::vector<std::string> texts(codes.count(cell.image));
    for (int index = 0; index < support::Count(texts); ++index) {
      texts[index] = codes.describe(cell, index);
    }
    return texts;
  };
}

}  // namespace

std::string TxCodeReference::operator()(const Cell& cell) const {
  const Memory reference = cell.memory.Sub({at.byte, 1});
  return radio::EditCodeReference(cell, {.number = editor::ValueAt(reference, kCodeNumber),
                                         .flag = editor::ValueAt(reference, kCodeLongTone),
                                         .highest = codes.count(cell.image),
                                         .codes = TextsOf(cell, codes),
                                         .flagNeedsNumber = flagNeedsCode});
}

std::string EditDtmfMemory(const Cell& cell, Memory memory) {
  const Memory digits = memory.Sub(dtmf::kDigits);
  const std::string text =
      radio::DtmfText(digits, std::min(memory.Get(dtmf::kCount), dtmf::kLongest));
  if (const auto typed = radio::TypeDtmf(cell, text, dtmf::kLongest)) {
    memory.Set(dtmf::kCount, radio::StoreDtmfText(digits, *typed));
  }
  return text;
}

std::string AnswerBack::operator()(const Cell& cell) const {
  const editor::Value byte = editor::ValueAt(cell.memory, at);
  const int count = codes.count(cell.image);
  const int choice = AnswerChoice(byte.get(), count);

  if (const int step = editor::StepOf(cell.key); step != 0) {
    byte.set(kAnswerLevels[support::Wrap(choice + step, levels)]);
  } else if (cell.key == key::kEnter) {
    auto entries = support::Choices(cell.tools.texts.TextLine(listKey, 1));
    entries.resize(cell.model.pmr ? kAnswerWithCode + 1 : levels);
    const auto store = [cell, byte, choice, texts = TextsOf(cell, codes)](int picked) {
      if (picked < kAnswerWithCode) return byte.set(kAnswerLevels[picked]);
      radio::OpenTxCodeList(cell, texts, choice == kAnswerWithCode ? byte.get() : 0, byte.set);
    };
    cell.tools.lists.PopupChoiceList({std::move(entries), choice, store});
  } else if (cell.model.pmr) {
    const auto typed = editor::TypeInto(cell, {.width = kNumberWidth});
    if (const auto number = support::ParseInteger(typed.value_or(""))) {
      byte.set(Limit(*number, 0, count));
    }
  }
  return Format(support::ChoiceText(cell.tools.texts.Text(listKey), choice), byte.get());
}

}  // namespace zarn::variant
