#include "variant/items/channel_items.h"

#include "radio/items/channel_editors.h"
#include "radio/items/setting_editors.h"
#include "radio/model/channel_shift.h"
#include "radio/model/frequency.h"
#include "variantb/ids.h"
#include "variantb/items/items.h"
#include "variantb/items/names.h"
#include "variantb/model/channels.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

namespace key = platform::key;
using radio::BitChoice;
using radio::CodedChoice;
using radio::TwoBitChoice;
using variant::ByModel;
using variant::Half;
using variant::SquelchTone;

constexpr Bit kAutoResetLow{.byte = 11, .bit = 1};
constexpr Bit kMarkN{.byte = 12, .bit = 7};
constexpr Block kWholePair{0, variant::kToneCodePairSize};

void Toggle(Memory memory, Bit bit) { memory.Set(bit, !memory.Get(bit)); }

// The "i" stands in the gap behind the cell.
std::string EditMarks(const Cell& cell, radio::Channels& channels) {
  const Memory image = cell.image;
  const auto toggleTrunking = [image](int channel) {
    if (image.Get(variant::kUnbanked)) return false;
    Toggle(image, BankTrunkFlag(channel / radio::kBankSize));
    return true;
  };
  ClampChannelMarkers(image);
  const std::string marks =
      radio::EditChannelMarks(cell, channels,
                              {.marks = {kMarkerA, kMarkerB, kMarkerE},
                               .listKey = image.Get(variant::kUnbanked) ? "m_chatrF" : "m_chatrB",
                               .toggleTrunking = toggleTrunking});
  return marks + (channels.InUse(cell.row) && cell.memory.Get(channel::kMarkI) ? "i" : "");
}

std::string RxFrequencyText(ConstMemory entry) {
  return radio::FormatFrequency(entry.Sub(channel::kRxFrequency));
}

// So does the "n". A key that acts here first gives an empty channel the template's settings, so
// that nothing that it held before it was emptied comes back; moving over it changes nothing.
std::string EditRxFrequency(const Cell& cell, ConstMemory initial) {
  const bool inUse = ChannelInUse(cell.image, cell.row);
  if (!inUse && (radio::IsEditingKey(cell.key) || radio::OpensFrequency(cell.key))) {
    ClearChannel(cell.image, initial, cell.row);
  }
  const std::string text = inUse ? RxFrequencyText(cell.memory) : "";
  if (inUse && cell.key == key::kSpace) Toggle(cell.memory, channel::kMarkI);
  if (cell.key == key::kBackspace) Toggle(cell.memory, kMarkN);
  if (const auto typed = radio::TypeFrequency(cell, text)) {
    StoreRxFrequency(cell.image, initial, cell.row, *typed);
  }
  return text + (cell.memory.Get(kMarkN) ? "`en`Z" : "");
}

std::string EditTxFrequency(const Cell& cell) {
  const Memory entry = cell.memory;
  const bool inhibited = entry.Get(channel::kTxInhibit);
  const std::string receive = RxFrequencyText(entry);
  const std::string text =
      inhibited ? receive : radio::FormatFrequency(entry.Sub(channel::kTxFrequency));
  if (cell.key == key::kSpace) Toggle(entry, channel::kTxInhibit);
  if (const auto typed = radio::TypeFrequency(cell, text, "<I", receive)) {
    StoreTxFrequency(entry, *typed);
  }
  if (inhibited) return "Inhibit  ";
  return TxDiffersFromRx(entry) ? text : "   <-    ";
}

std::string EditChannelName(const Cell& cell) {
  return EditName(cell, ChannelNameAt(cell.row), channel::kNameShown);
}

std::string EditMonitorAction(const Cell& cell) {
  const Memory entry = cell.memory;
  return EditChoice(cell, "m_swmoni",
                    {[entry] { return GetPatternValue(entry); },
                     [entry](int choice) { SetPatternValue(entry, choice); }});
}

std::string EditTwoToneCode(const Cell& cell) {
  const auto codes = [&cell] {
    std::vector<std::string> texts(RxComRows(cell.model) - 1);
    for (int code = 0; code < support::Count(texts); ++code) {
      texts[code] = DescribeTwoToneCode(cell, code);
    }
    return texts;
  };
  return radio::EditTwoToneReference(cell, editor::ValueAt(cell.memory, channel::kRxCodes), codes);
}

}  // namespace

variant::Items ChannelItems(radio::Channels& channels, ConstMemory initial) {
  using variant::TxCodeReference;
  return {
      {item::kMarks, 3, [&channels](const Cell& cell) { return EditMarks(cell, channels); }},
      {item::kRxFrequency, 9, [=](const Cell& cell) { return EditRxFrequency(cell, initial); }},
      {item::kTxFrequency, 9, EditTxFrequency, "002"},
      {item::kRxTone, 5, SquelchTone{channel::kTones, Half::kReceive}},
      {item::kTxTone, 5, SquelchTone{channel::kTones, Half::kTransmit}, "004"},
      {item::kChannelName, 8, variant::Only(variant::Needs::kMulti, EditChannelName)},
      {item::kChannelOptionA, 2, BitChoice{"m_onof2", Bit{9, 7}}},
      {item::kChannelOptionB, 3, BitChoice{"m_onof2", Bit{9, 4}}},
      {item::kRfPower, 2, variant::ChoiceFromOne{"m_pwr", {9, 0, 2}}},
      {item::kLockout, 4,
       ByModel(BitChoice{"m_loL", channel::kLockout}, BitChoice{"m_loP", channel::kLockout})},
      {item::kScanMembership, 12,
       variant::ScanMembership{kScanListPlanes.All(), channel::kScanIncluded}},
      {item::kMonitorAction, 7, EditMonitorAction},
      {item::kUpDownAction, 4, TwoBitChoice{"m_swud", {11, 6}, {11, 7}, 3}},
      {item::kAudibleA, 3, BitChoice{"m_aud2", channel::kAudibleA}},
      {item::kAudibleB, 3, BitChoice{"m_aud2", channel::kAudibleB}},
      {item::kLogin, 6,
       ByModel(CodedChoice{"m_linL", channel::kLogin, radio::kLoginLmr},
               CodedChoice{"m_linP", channel::kLogin, radio::kLoginPmr})},
      {item::kAutoReset, 5,
       ByModel(BitChoice{.listKey = "m_aresL", .at = kAutoResetLow, .inverted = true},
               TwoBitChoice{"m_aresP", channel::kPmrAutoReset, kAutoResetLow, 4, true})},
      {item::kChannelMode, 4, BitChoice{"m_chm", channel::kMute}},
      {item::kToneFormat, 5, CodedChoice{"m_5tf", {15, 0, 4}, variant::kToneFormat}},
      {item::kTxCode1, 3, TxCodeReference{{16}, TxCodesOfImage()}},
      {item::kTxCode2, 3, TxCodeReference{{17}, TxCodesOfImage()}, "021"},
      {item::kTxCode3, 3, TxCodeReference{{18}, TxCodesOfImage()}, "021"},
      {item::kIdPosition, 3, CodedChoice{"m_idpos", {15, 6, 2}, variant::kIdPosition}},
      {item::kChannelRxCodes, 8, radio::BitRow{channel::kRxCodes}},
      {item::kChannelTwoTone, 5, EditTwoToneCode},

      {item::kTableRxTone, 5, SquelchTone{kWholePair, Half::kReceive}, "005"},
      {item::kTableTxTone, 5, SquelchTone{kWholePair, Half::kTransmit}, "005"},
  };
}

}  // namespace zarn::variantb
