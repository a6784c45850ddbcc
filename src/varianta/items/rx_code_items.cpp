/*
 * Builds the table for the received calls and their timing. Settings of a call lie in the cell's
 * own memory, while its name is reached through a text reference made from the row. The last row
 * is the group call, for which some settings do not apply, so their actions are wrapped in one
 * that clears the field instead of editing it.
 */
#include "radio/items/codes.h"
#include "support/text.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/items/names.h"
#include "varianta/model/choice_codes.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::RealValue;
using radio::TwoBitChoice;
using variant::Action;
using variant::AnswerBack;
using variant::Needs;

std::string Dashes(const Cell& cell) { return support::Repeat('-', cell.width); }

// The group call's row shows dashes in place of the setting, and has it cleared.
Action NotForGroup(Action action, Bits field) {
  // The wrapped action is moved into the closure because the table keeps it long after this call.
  return [run = std::move(action), field](const Cell& cell) {
    // With 8 calls, rows 0 to 6 run the action and row 7 is the group call. There the field is set
    // to 0 on each call, whatever the key.
    if (cell.row < RxCodeCount(cell.image) - 1) return run(cell);
    cell.memory.Set(field, 0);
    return Dashes(cell);
  };
}

std::string EditRxDigits(const Cell& cell) {
  return radio::FormatToneCode(cell, cell.memory.Sub(kCodeDigits),
                               editor::ValueAt(cell.memory, rx_code::kDigitFlags));
}

std::string EditRxName(const Cell& cell) {
  return EditChannelText(cell, RxCodeText(cell.image, cell.row));
}

// A call shows either its name or the ID that was decoded.
std::string EditRxNameOrId(const Cell& cell) {
  // A copy for the callback below, which may run after this function has returned.
  const Memory entry = cell.memory;
  const TextReference reference = RxCodeText(cell.image, cell.row);
  // A step key switches between name and ID. Going to the ID also drops the text number, so the
  // call does not keep a name that is not shown.
  if (editor::StepOf(cell.key) != 0) {
    entry.Set(rx_code::kShowsId, !entry.Get(rx_code::kShowsId));
    if (entry.Get(rx_code::kShowsId)) {
      SetTextNumber(cell.image, reference, 0);
      return {};
    }
  }
  // Giving a name ends the showing of the ID, so the flag and a new name do not stand side by
  // side.
  const std::string name =
      EditChannelText(cell, reference, [entry] { entry.Set(rx_code::kShowsId, false); });
  return entry.Get(rx_code::kShowsId) ? "`h(ID-Dec)`Z" : name;
}

// The same field goes to the editor and to the wrapper, so what is cleared for the group call is
// just what the editor would set.
Action Answer(std::string_view listKey, int levels) {
  return NotForGroup(AnswerBack{listKey, rx_code::kAnswerBack, levels, TxCodesOfImage()},
                     rx_code::kAnswerBack);
}

}  // namespace

// The two answer-back items edit the same field with different lists, one of three levels and one
// of two. The beep goes through kCallBeep because its codes have a gap: choice 4 is stored as code
// 5.
variant::Items RxCodeItems() {
  using namespace item;
  return {
      {kRxDigits, 7, EditRxDigits},
      {kGroupDigits, 7, Dashes, "HrxcG"},
      {kRxNameOrId, 8, Only(Needs::kMulti, EditRxNameOrId)},
      {kRxLed, 5, BitChoice{"m_led", Bit{9, 7}}},
      {kAnswerBack, 3, Answer("m_abc", 3)},
      {kRxBeep, 6, radio::CodedChoice{"m_pipi", {8, 0, 3}, kCallBeep}},
      {kRxOptionA, 3, NotForGroup(BitChoice{"m_onof2", rx_code::kOptionA}, rx_code::kOptionA)},
      {kRxAudio, 4, BitChoice{"m_rxaud", rx_code::kAudio}},
      {kRxStun, 4, TwoBitChoice{"m_stun", {9, 4}, {9, 3}, 3}},
      {kRxScan, 6, TwoBitChoice{"m_rxscn", {8, 5}, {8, 4}, 3}},
      {kRxName, 8, Only(Needs::kMulti, EditRxName)},
      {kLmrAnswerBack, 3, Answer("m_abcL", 2)},
      {kRxOptionB, 3, BitChoice{"m_onof2", Bit{8, 3}}},

      {94, 10, RealValue{{0x05B}, 100}},
      {95, 10, radio::DigitFlags{{0x04C}}},
      {96, 10, Only(Needs::kPmrMulti, RealValue{kRxCodeTime, 10})},
      {97, 10, RealValue{{0x06E}, 1}},
      {98, 10, RealValue{kLmrRxTime, 10}},
  };
}

}  // namespace zarn::varianta
