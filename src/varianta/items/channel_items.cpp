/*
 * Builds the item table of the channel sheet, tying each item to an editor and to the bits of the
 * channel record that it works on. Plain settings use ready-made editors with bit positions;
 * marks, frequencies, the name and the ID position have functions here. These take the cell with
 * its key, change the record if the key asks for it, and return the text to show.
 */
#include "variant/items/channel_items.h"

#include "radio/items/channel_editors.h"
#include "radio/items/setting_editors.h"
#include "support/text.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/items/names.h"
#include "varianta/model/channel_frequency.h"
#include "varianta/model/channels.h"
#include "varianta/model/choice_codes.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::CodedChoice;
using radio::TwoBitChoice;
using variant::ByModel;
using variant::Half;

std::string EditMarks(const Cell& cell, radio::Channels& channels) {
  // The numbers are clamped at every call, before the marks are read or changed.
  ClampChannelNumbers(cell.image);
  return radio::EditChannelMarks(
      cell, channels, {{kChannelMarkers[0], kChannelMarkers[1], kChannelMarkers[2]}, "m_chatr"});
}

std::string EditRxFrequency(const Cell& cell, ConstMemory initial) {
  // An empty channel shows no frequency, whatever its record still holds.
  const bool empty = cell.memory.Get(channel::kEmpty);
  std::string text = empty ? "" : FrequencyText(cell.memory.Sub(channel::kRxFrequency));
  const auto typed = radio::TypeFrequency(cell, text);
  if (const auto frequency = ParseChannelFrequency(typed.value_or(""))) {
    // The first valid frequency brings an empty channel into use. Clearing comes before storing,
    // or it could undo the new frequency, and waits for a text that parses, so a rejected one
    // leaves the channel untouched.
    if (empty) ClearChannel(cell.image, initial, cell.row);
    StoreRxFrequency(cell.memory, *frequency);
  }
  return text;
}

std::string EditTxFrequency(const Cell& cell) {
  const bool inhibited = cell.memory.Get(channel::kTxInhibit);
  // An inhibited channel offers its receive frequency as the text to start from.
  const std::string text =
      FrequencyText(cell.memory.Sub(inhibited ? channel::kRxFrequency : channel::kTxFrequency));
  // A step in either direction toggles the inhibit flag, based on its state at entry.
  if (editor::StepOf(cell.key) != 0) cell.memory.Set(channel::kTxInhibit, !inhibited);

  const std::string typed = radio::TypeFrequency(cell, text, "INHBT").value_or("");
  // Any text that begins with I, in either case, inhibits transmission and is not tried as a
  // frequency. When nothing was typed the text is empty and fails this test.
  if (support::UpperText(typed).starts_with('I')) {
    cell.memory.Set(channel::kTxInhibit, true);
  } else if (const auto frequency = ParseChannelFrequency(typed)) {
    StoreTxFrequency(cell.memory, *frequency);
  }
  if (inhibited) return "Inhibit";
  return TxFollowsRx(cell.memory) ? "   <-" : text;
}

std::string EditChannelName(const Cell& cell) {
  return EditChannelText(cell, ChannelText(cell.image, cell.row));
}

std::string EditIdPosition(const Cell& cell) {
  // The bit for the end is the high one. If it is set alone the code is 2, which reads as choice
  // 0, the same as not sending; both bits give 3, which is choice 2.
  const radio::Value code = radio::TwoBits(cell.memory, channel::kIdAtEnd, channel::kSendsId);
  return EditChoice(cell, "m_idpos", radio::Coded(code, variant::kIdPosition));
}

// The index runs from 0 to 2, one for each TX code column.
variant::TxCodeReference TxCode(int index) {
  return {.at = channel::kTxCodes[index], .codes = TxCodesOfImage(), .flagNeedsCode = true};
}

}  // namespace

// The marks editor keeps a reference to the channels, so they must outlive the returned table.
variant::Items ChannelItems(radio::Channels& channels, ConstMemory initial) {
  using namespace item;
  // ByModel takes the LMR editor first and the PMR one second. Auto reset, for example, is one
  // inverted bit for LMR but two bits for PMR, sharing kAutoReset. The channel name is open to
  // Multi models alone.
  return {
      {kMarks, 3, [&channels](const Cell& cell) { return EditMarks(cell, channels); }},
      {kRxFrequency, 9, [initial](const Cell& cell) { return EditRxFrequency(cell, initial); }},
      {kTxFrequency, 9, EditTxFrequency, "002"},
      {kRxTone, 5, variant::SquelchTone{channel::kTones, Half::kReceive}, "003"},
      {kTxTone, 5, variant::SquelchTone{channel::kTones, Half::kTransmit}, "003"},
      {kChannelName, 8, Only(variant::Needs::kMulti, EditChannelName)},
      {kChannelOptionA, 3, BitChoice{"m_onof2", Bit{10, 7}}},
      {kChannelOptionB, 3, BitChoice{"m_onof2", Bit{10, 4}}},
      {kRfPower, 2, variant::ChoiceFromOne{"m_pwr", {10, 0, 2}}},
      {kLockout, 4, TwoBitChoice{"m_lo", {10, 3}, {10, 2}, 3}},
      {kScanMembership, 12, variant::ScanMembership{kScanListPlanes.All(), channel::kScanIncluded}},
      {kMonitorAction, 4, TwoBitChoice{"m_swmoni", {12, 4}, {12, 5}, 4}},
      {kUpDownAction, 4, TwoBitChoice{"m_swud", {12, 6}, {12, 7}, 3}},
      {kAudio1, 4, BitChoice{"m_aud", Bit{12, 3}}},
      {kAudio2, 4, BitChoice{"m_aud", Bit{12, 2}}},
      {kLogIn, 6,
       ByModel(CodedChoice{"m_linL", channel::kLogIn, radio::kLoginLmr},
               CodedChoice{"m_linP", channel::kLogIn, kLoginPmr})},
      {kAutoReset, 5,
       ByModel(BitChoice{.listKey = "m_aresL", .at = channel::kAutoReset, .inverted = true},
               TwoBitChoice{"m_aresP", channel::kPmrAutoReset, channel::kAutoReset, 4, true})},
      {kChannelMode, 4, BitChoice{"m_chm", channel::kMode}},
      {kToneFormat, 5, CodedChoice{"m_5tf", {15, 0, 4}, variant::kToneFormat}},
      {kTxCode1, 3, TxCode(0)},
      {kTxCode2, 3, TxCode(1), "021"},
      {kTxCode3, 3, TxCode(2), "021"},
      {kIdPosition, 3, EditIdPosition},
      {kChannelRxCodes, 8, radio::BitRow{Byte{19}}},
      {kChannelOptionC, 5, BitChoice{"m_onof2", channel::kLmrOption}},
  };
}

}  // namespace zarn::varianta
