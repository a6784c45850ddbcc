#include "variant/items/channel_items.h"

#include "editor/dialogs/choice_lists.h"
#include "radio/items/channel_editors.h"
#include "radio/model/squelch.h"
#include "support/text.h"
#include "variant/model/scan_lists.h"

namespace zarn::variant {
namespace {

namespace key = platform::key;
using editor::StepOf;
using editor::Value;
using support::Memory;

constexpr int kChoicesFromOne = 3;
constexpr int kSelectionListWidth = 36;

}  // namespace

std::string ChoiceFromOne::operator()(const Cell& cell) const {
  const Value value = editor::ValueAt(cell.memory, at);
  if (const int step = StepOf(cell.key); step != 0) {
    value.set(support::Wrap(value.get() - 1 + step, kChoicesFromOne) + 1);
  } else if (cell.key == key::kEnter) {
    auto entries = support::Choices(cell.tools.texts.TextLine(listKey, listLine));
    entries.resize(kChoicesFromOne + 1);
    entries.erase(entries.begin());
    cell.tools.lists.PopupChoiceList(
        {std::move(entries), value.get() - 1, [value](int picked) { value.set(picked + 1); }});
  }
  return support::Trim(support::ChoiceText(cell.tools.texts.Text(listKey), value.get()));
}

std::string SquelchTone::operator()(const Cell& cell) const {
  const Memory bytes = cell.memory.Sub(pair);
  const ToneHalf code = GetToneCode(bytes, half);
  const int tone = code.off ? 0 : std::min(code.number, support::Count(radio::kCtcssTones));
  radio::EditSquelch(
      cell, {.tones = radio::kCtcssTones,
             .tone = code.digital ? std::nullopt : std::optional(tone),
             .step = [bytes, side = half](int step) { StepToneCode(bytes, side, step); },
             .storeTone = [bytes, side = half](int picked) { SetToneCode(bytes, side, picked); },
             .storeText = [bytes, side = half](
                              std::string_view typed) { ParseToneCodeText(bytes, side, typed); }});
  // A transmit half that is on is drawn as following or not, and asking that tidies the pair. A
  // half that is off is blank, whatever else the pair holds.
  if (half == Half::kTransmit && !GetToneCode(bytes, half).off) ToneCodesDiffer(bytes);
  return ToneHalfText(bytes, half);
}

std::string EditChannelSelection(const Cell& cell) {
  const editor::TextFile& texts = cell.tools.texts;
  const std::string letters = ModelLetters(cell.model);
  const int count = ModelFieldChoices(cell.model);
  const int choice = ModelFieldChoice(cell.image, cell.model);
  const auto store = [image = cell.image, model = cell.model](int picked) {
    StoreModelField(image, model, picked);
  };
  if (const int step = StepOf(cell.key); step != 0) {
    store(support::Wrap(choice + step, count));
  } else if (cell.key == key::kEnter) {
    std::vector<std::string> entries = texts.Lines("c_d10" + letters);
    entries.resize(count);
    cell.tools.lists.PopupChoiceList({.entries = std::move(entries),
                                      .initial = choice,
                                      .store = store,
                                      .width = kSelectionListWidth,
                                      .title = "Sdial"});
  }
  return support::ChoiceText(texts.Text("m_d10" + letters), choice);
}

std::string ScanMembership::operator()(const Cell& cell) const {
  const Memory bits = cell.image.Sub(planes);
  const Value lists{[=, row = cell.row] { return GetChannelPlaneValue(bits, row); },
                    [=, row = cell.row](int value) { SetChannelPlaneValue(bits, row, value); }};
  return radio::EditScanMembership(cell, lists, kScanLists, editor::ValueAt(cell.memory, included),
                                   cell.model.multi ? "m_sci" : "");
}

std::string ScanMode::operator()(const Cell& cell) const {
  const bool unbanked = cell.image.Get(kUnbanked);
  const Value bits = editor::ValueAt(cell.memory, at);
  return editor::EditChoice(cell, unbanked ? "m_smodF" : "m_smodB",
                            {[=] { return DecodeModeBits(bits.get(), unbanked); },
                             [=](int choice) { bits.set(EncodeModeBits(choice, unbanked)); }},
                            ScanModeChoices(unbanked));
}

}  // namespace zarn::variant
