// The codes that the radio answers: the sheets of the two-tone codes and of the RX codes.
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/code_texts.h"
#include "series/items/items.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::series {
namespace {

namespace key = platform::key;
using editor::CharClass;

// Shown by the cells of the group row whose setting does not apply to it.
constexpr std::string_view kNotInGroupRow = "---";

// One editor serves both tones of an entry: the member pointer given in the item table picks the
// number to show and change.
struct TwoTone {
  std::string operator()(const RecordCell& cell) const {
    // The text is built from the record as it was before the key and is returned unchanged, so a
    // newly typed tone is not in this call's result.
    const std::string text = TwoToneText(cell.record.twoTones.*tone);
    const auto typed = radio::TypeIntoOnSpace(
        cell,
        {.width = cell.width, .characters = CharClass::kDecimal, .text = support::Trim(text)});
    // The number is kept as a whole count of tenths. Without a finished entry, or when the entry
    // does not parse, nothing is stored.
    if (const auto tenths = typed ? support::ParseFixedDecimal(*typed, 1) : std::nullopt) {
      cell.ChangeWith([&](WorkRecord& changed) { changed.twoTones.*tone = *tenths; });
    }
    return text;
  }

  int TwoTones::*tone;
};

// In the group row the wrapped action is not even called, so a key pressed there cannot change the
// record.
auto NotInGroupRow(std::function<std::string(const RecordCell&)> action) {
  return [action = std::move(action)](const RecordCell& cell) {
    return cell.IsGroupRow() ? std::string(kNotInGroupRow) : action(cell);
  };
}

// The lambda keeps a view, not a copy, so the text must outlive the items; string literals do.
auto FixedText(std::string_view text) {
  return [text](const RecordCell&) { return std::string(text); };
}

std::string EditRxCodeName(const RecordCell& cell) {
  if (cell.key == key::kSpace && cell.record.idDecFlag == 0) {
    // Space turns the flag on here. With the flag already set, Space goes on to the name editor as
    // Enter, and a name typed there clears the flag again.
    cell.Field(&WorkRecord::idDecFlag).set(1);
    return {};
  }
  // This runs even when its result is not shown, because it is also what handles the key.
  const std::string name = EditRecordName(radio::SpaceAsEnter(cell));
  return cell.record.idDecFlag != 0 ? "`h(ID-Dec)`Z" : name;
}

std::string EditTwoToneAnswerBack(const RecordCell& cell) {
  const editor::Value stored = cell.Field(&WorkRecord::abcRef);
  // The limit of 1 sits in the getter alone: a larger stored reference reads as choice 1 but stays
  // in the record until a choice is set.
  return EditChoice(cell, "m_abcL", {[stored] { return std::min(stored.get(), 1); }, stored.set});
}

// The list has one entry more than Space steps through, which leads on to the TX codes.
std::string EditAnswerBack(const RecordCell& cell) {
  const editor::Value stored = cell.Field(&WorkRecord::abcRef);
  const int choice = std::min(cell.record.abcRef, kAbcChoices);
  // References from kAbcChoices up stand for a code, and kAbcFirstCode counts as code 1. Code 0
  // means that a plain choice is stored.
  const int code = choice == kAbcChoices ? cell.record.abcRef - kAbcFirstCode + 1 : 0;
  const auto storeCode = [stored](int number) {
    // This is the inverse of the line for code above: 1 is stored as kAbcFirstCode, 2 as the
    // reference after it, and 0 goes back to the first choice.
    stored.set(number == 0 ? 0 : kAbcFirstCode + number - 1);
  };
  if (support::IsDigit(cell.key)) {
    const auto typed = TypeInto(cell, {.width = cell.width});
    if (const auto number = typed ? support::ParseInteger(*typed) : std::nullopt) {
      // A number beyond the last code entry is cut to the last one.
      storeCode(std::min(*number, kCodeEntries.count));
    }
  }
  // The captures are copies, the cell included, so the closure stays valid if it is called after
  // this function has returned.
  const auto storeChoice = [=](int picked) {
    if (picked != kAbcChoices) return stored.set(picked);
    radio::OpenTxCodeList(cell, TxCodeTexts(cell.radio), code, storeCode);
  };
  const std::string text = EditChoice(cell, "m_abcP", {[choice] { return choice; }, storeChoice},
                                      cell.key == key::kEnter ? kAbcChoices + 1 : kAbcChoices);
  // The choice editor has to run first because it handles the key; its text is then dropped if a
  // code was stored.
  return code == 0 ? text : support::FormatNumberRight(code, cell.width);
}

}  // namespace

RecordItems DecodeItems() {
  using namespace item;
  // The upper block holds the two-tone items, the lower one the RX code items. The tones and the
  // code of a group row have items of their own with fixed dashes, so they take no input.
  return {
      {kToneA, 6, TwoTone{&TwoTones::a}},
      {kToneB, 6, TwoTone{&TwoTones::b}, "030"},
      {kGroupTones, 6, FixedText(" -----"), "HrxfG"},
      {kGroupCall, 3, NotInGroupRow(FieldChoice{&WorkRecord::t2gcallChoice, "m_t2gcall"})},
      {kTwoToneName, 8, EditRecordName},
      {kTwoToneAnswerBack, 3, EditTwoToneAnswerBack},

      {kRxCode, 7, EditCode},
      {kGroupCode, 7, FixedText("-------"), "HrxcG"},
      {kRxCodeName, 8, EditRxCodeName},
      {kBell, 5, FieldChoice{&WorkRecord::bellChoice, "m_bell"}},
      {kRxOptionA, 6, FieldChoice{&WorkRecord::onOffItem85, "m_onof2"}},
      {kAnswerBack, 3, NotInGroupRow(EditAnswerBack)},
      {kRxOptionB, 3, FieldChoice{&WorkRecord::onOffItem87, "m_onof2"}},
      {kCallBeep, 6, FieldChoice{&WorkRecord::beepChoice, "m_beep"}},
      {kRxOptionC, 3, NotInGroupRow(FieldChoice{&WorkRecord::onOffItem89, "m_onof2"})},
      {kAudioMode, 4, FieldChoice{&WorkRecord::audmodChoice, "m_audmod"}},
      {kStun, 4, FieldChoice{&WorkRecord::stunChoice, "m_stun"}},
      {kCallScan, 6, FieldChoice{&WorkRecord::scansChoice, "m_scans"}},
  };
}

}  // namespace zarn::series
