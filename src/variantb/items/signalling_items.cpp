#include <algorithm>

#include "radio/items/codes.h"
#include "radio/items/tones.h"
#include "radio/items/value_editors.h"
#include "radio/model/digits.h"
#include "radio/model/tone_divider.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"
#include "variantb/ids.h"
#include "variantb/items/items.h"
#include "variantb/items/names.h"
#include "variantb/model/records.h"
#include "variantb/model/two_tone.h"

namespace zarn::variantb {
namespace {

namespace key = platform::key;
using editor::ValueAt;
using radio::BitChoice;
using radio::DigitFlags;
using radio::HexDigit;
using radio::RealValue;
using variant::Action;
using variant::Needs;
using variant::Only;

constexpr Byte kAnswerBack{5};
constexpr Bit kRxOptionB{.byte = 7, .bit = 5};
constexpr Bit kTakesGroupCall{.byte = 0, .bit = 0};
constexpr Byte kLimitedTime{0x072};
constexpr int kLongestLimitedTime = 60;

// A time for each standard five-tone format. An LMR radio uses only the first of each.
constexpr Block kFormatTimesA{0x11A, 9};
constexpr Block kFormatTimesB{0x123, 9};
constexpr Block kFormatTimesC{0x12C, 9};
constexpr double kFormatTimeCScale = 1 / 0.009125;

constexpr int kTwoToneWidth = 6;

int RxIndex(const Cell& cell) { return RxComIndex(cell.model, cell.row); }

// The group call's row shows dashes instead, and keeps the setting, if it has it, at 0.
Action NotForGroup(Action action, std::optional<Bits> setting = std::nullopt) {
  return [=](const Cell& cell) {
    if (RxIndex(cell) != 0) return action(cell);
    if (setting) cell.memory.Set(*setting, 0);
    return std::string("---");
  };
}

std::string EditTxDigits(const Cell& cell) {
  return radio::FormatToneCode(cell, cell.memory.Sub(tx_com::kDigits));
}

std::string EditRxDigits(const Cell& cell) {
  return radio::FormatToneCode(cell, cell.memory.Sub(rx_com::kDigits),
                               ValueAt(cell.memory, rx_com::kDigitMask));
}

std::string EditRxName(const Cell& cell) {
  return EditName(cell, kRxComNames[RxIndex(cell)], rx_com::kNameShown);
}

// A five-tone call shows either its name or the ID that was decoded; Space goes from one to the
// other.
std::string EditRxNameOrId(const Cell& cell) {
  const Memory record = cell.memory;
  Cell naming = cell;
  if (cell.key == key::kSpace && !record.Get(rx_com::kIdShown)) {
    record.Set(rx_com::kIdShown, true);
    record.Set(rx_com::kNameShown, false);
    naming.key = key::kNone;
  } else if (cell.key == key::kSpace || cell.key == key::kEnter) {
    record.Set(rx_com::kIdShown, false);
    naming.key = key::kEnter;
  }
  const std::string name = EditRxName(naming);
  if (record.Get(rx_com::kNameShown)) record.Set(rx_com::kIdShown, false);
  return record.Get(rx_com::kIdShown) ? "`h(ID-Dec)`Z" : name;
}

std::string TwoToneText(ConstMemory image, int code, int place) {
  constexpr double kHalfOfLastDecimal = 0.05;
  const double tone = radio::DividerPairToTone(image.Sub(TwoTonePairAt(code, place)));
  return support::FormatFixedPoint(tone + kHalfOfLastDecimal, kTwoToneWidth - 2, 1);
}

std::string EditTwoTone(const Cell& cell) {
  const int place = cell.id - item::kFirstTone;
  const auto typed = radio::TypeIntoOnSpace(cell, {kTwoToneWidth, editor::CharClass::kDecimal});
  if (const auto tone = support::ParseReal(typed.value_or(""))) {
    StoreTwoTone(cell.image, cell.row, place, *tone);
  }
  return TwoToneText(cell.image, cell.row, place);
}

// The flag's byte holds a five-tone code's digits in a PMR radio, and nothing else here.
std::string EditGroupCall(const Cell& cell) {
  cell.memory.Set(Byte{kTakesGroupCall.byte}, cell.memory.Get(Bits(kTakesGroupCall)));
  return NotForGroup(BitChoice{"m_2tgr", kTakesGroupCall})(cell);
}

// All bits of the byte follow the lowest.
std::string EditTwoToneAnswerBack(const Cell& cell) {
  const editor::Value byte = ValueAt(cell.memory, kAnswerBack);
  const editor::Value on{
      [byte] { return byte.get() % 2; },
      [byte](int choice) { byte.set(choice != 0 ? variant::kAnswerLevels.back() : 0); }};
  on.set(on.get());
  return EditChoice(cell, "m_abcL", on);
}

std::string EditLimitedTime(const Cell& cell) {
  const auto limit = [&] {
    cell.image.Set(kLimitedTime, std::min(cell.image.Get(kLimitedTime), kLongestLimitedTime));
  };
  limit();
  std::string text = RealValue{kLimitedTime, 1}(cell);
  limit();
  return text;
}

std::string EditKindOfCall(const Cell& cell) {
  const Memory image = cell.image;
  return EditChoice(cell, "m_2te",
                    {[image] { return SendsSingleTone(image) ? 1 : 0; },
                     [image](int choice) { SetSingleTone(image, choice != 0); }});
}

Action ForSecondTone(Action action) {
  return [run = std::move(action)](const Cell& cell) {
    if (!SendsSingleTone(cell.image)) return run(cell);
    return radio::ItemNotAvailable(cell, cell.tools.texts.Text("R2te"));
  };
}

Action FormatTime(Block times, double scale) {
  return [=](const Cell& cell) { return RealValue{times[cell.row], scale}(cell); };
}

std::string EditFormatTimeB(const Cell& cell) {
  return radio::EvenTime{kFormatTimesB[cell.row]}(cell);
}

std::string DescribeTxCode(const Cell& cell, int index) {
  const ConstMemory record = cell.image.Sub(kTxComRecords[index]);
  const std::string digits =
      radio::ToneCodeText(record.Sub(tx_com::kDigits), 0, cell.image.Get(radio::kGroupDigit));
  return support::PadText(digits, radio::kLongestCode + 1) +
         NameText(cell.image, kTxComNames[index], record.Get(tx_com::kNameShown));
}

}  // namespace

variant::TxCodes TxCodesOfImage() {
  return {[](ConstMemory /*image*/) { return kTxComRecords.count; }, DescribeTxCode};
}

std::string DescribeTwoToneCode(const Cell& cell, int code) {
  const int index = RxComIndex(cell.model, code);
  const bool named = cell.image.Sub(kRxComRecords[index]).Get(rx_com::kNameShown);
  return support::Format("%s  %s  %s", TwoToneText(cell.image, code, 0),
                         TwoToneText(cell.image, code, 1),
                         NameText(cell.image, kRxComNames[index], named));
}

variant::Items TxCodeItems() {
  return {
      {item::kTxDigits, 7, EditTxDigits},
      {item::kTxDigitFlags, 7, DigitFlags{{4}, tx_com::kDigits}},
      {item::kTxName, 8, Only(Needs::kPmrMulti, NameOfRow(kTxComNames, tx_com::kNameShown))},
      {item::kTxOptionA, 3, BitChoice{"m_onof2", Bit{4, 0}}},
      {item::kTxOptionB, 3, Only(Needs::kPmrMulti, BitChoice{"m_onof2", Bit{5, 7}})},
      {item::kTxOptionC, 3, BitChoice{"m_onof2", Bit{5, 6}}},
      {item::kTxOptionD, 3, BitChoice{"m_csi", Bit{5, 4}}},

      {71, 8, RealValue{{0x05D}, 100}},
      {72, 8, RealValue{{0x059}, 100}},
      {73, 8, RealValue{{0x05A}, 100}, "072"},
      {74, 8, RealValue{{0x05B}, 100}, "072"},
      {75, 8, RealValue{{0x05E}, 100}, "072"},
      {76, 8, RealValue{{0x064}, 10}},
      {77, 8, Only(Needs::kPmrMulti, DigitFlags{{0x04B}})},
      {78, 8, HexDigit{radio::kGroupDigit, 14}},
      {79, 8, HexDigit{Byte{0x04E}, 14}, "078"},
      {80, 8, HexDigit{Byte{0x04F}, 15}, "078"},
      {81, 8, radio::OnOff(kPmrOption)},
  };
}

variant::Items RxCodeItems() {
  const variant::AnswerBack answerBack{"m_abc", kAnswerBack, variant::kAnswerWithCode,
                                       TxCodesOfImage()};
  const auto rxOptionA = [](const Cell& cell) {
    return "  " + BitChoice{"m_onof2", rx_com::kPmrOption}(cell);
  };
  return {
      {item::kRxDigits, 7, EditRxDigits},
      {item::kRxName, 8, Only(Needs::kMulti, EditRxNameOrId)},
      {item::kLed, 3, BitChoice{"m_led", {7, 0, 2}}},
      {item::kRxOptionA, 6, rxOptionA},
      {item::kAnswerBack, 3, NotForGroup(answerBack, kAnswerBack)},
      {item::kCallBeep, 6, radio::CodedChoice{"m_pipi", {6, 0, 3}, radio::kCallBeep}},
      {item::kRxOptionB, 3, NotForGroup(BitChoice{"m_onof2", kRxOptionB}, kRxOptionB)},
      {item::kRxAudio, 4, BitChoice{"m_rxaud", rx_com::kAudio}},
      {item::kStun, 4, BitChoice{"m_stun", {7, 3, 2}}},
      {item::kRxScan, 6, BitChoice{"m_rxscn", {6, 4, 2}}},
      {{item::kFirstTone, 2}, kTwoToneWidth, EditTwoTone, "092"},
      {item::kGroupCall, 3, EditGroupCall},
      {item::kTwoToneName, 8, Only(Needs::kMulti, EditRxName)},
      {item::kTwoToneAnswerBack, 3, EditTwoToneAnswerBack},
      {item::kGroupDigits, 7, [](const Cell&) { return "-------"; }, "HrxcG"},
      {item::kGroupTones, kTwoToneWidth, [](const Cell&) { return " -----"; }, "HrxfG"},

      {98, 10, RealValue{{0x05C}, 100}},
      {99, 10, DigitFlags{{0x04C}}},
      {100, 10, variant::ByModel(nullptr, Only(Needs::kPmrMulti, RealValue{{0x063}, 10}))},
      {101, 10, EditLimitedTime},
      {102, 10, RealValue{{0x06E}, 1}},
      {103, 10, RealValue{{0x060}, 10}},
      {104, 10, radio::EvenTime{kFormatTimesB[0]}},
  };
}

variant::Items ToneItems() {
  return {
      {186, 10, EditKindOfCall},
      {187, 10, radio::CallTone{.word = kToneWords[0], .opensEmpty = true}},
      {188, 10, RealValue{.at = {0x05D}, .scale = 10, .width = 6}},
      {189, 10, ForSecondTone(radio::CallTone{.word = kToneWords[1], .opensEmpty = true})},
      {190, 10, ForSecondTone(RealValue{.at = kFormatTimesA[0], .scale = 10, .width = 6})},

      {item::kUserTone, 6, radio::UserTone{kToneWords, kDividerPairs}},
      {item::kLowerEdge, 6, radio::WindowEdge{.windows = kDividerPairs, .upper = false}},
      {item::kUpperEdge, 6, radio::WindowEdge{.windows = kDividerPairs, .upper = true}, "144"},
      {item::kFormatTimeA, 8, FormatTime(kFormatTimesA, 1000)},
      {item::kFormatTimeB, 8, EditFormatTimeB},
      {item::kFormatTimeC, 8, FormatTime(kFormatTimesC, kFormatTimeCScale)},
  };
}

}  // namespace zarn::variantb
