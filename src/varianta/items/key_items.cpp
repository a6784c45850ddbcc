/*
 * Builds the table for the key functions and the settings around them. Plain settings use
 * ready-made editors on fixed bits and bytes. The key functions, the common text and the bounded
 * time need more: their actions first look at the image for what is possible or in range, then
 * pass the cell on to a shared editor or correct the value themselves.
 */
#include "radio/items/value_editors.h"
#include "support/text.h"
#include "variant/items/channel_items.h"
#include "variant/items/keys.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/items/names.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::ByteNumber;
using radio::OnOff;
using radio::RealValue;
using variant::Needs;

// So many functions at the end of the list exist only in a radio with another modification.
constexpr int kModifiedFunctions = 2;

constexpr RealValue kBoundedTime{{0x060}, 10};
// Both limits are in the units of the stored byte, before kBoundedTime scales it for display.
constexpr int kShortestBoundedTime = 5;
constexpr int kLongestBoundedTime = 30;

// The choices depend on the model and on the state of the extended text, so the list is built
// afresh on each call.
std::string EditKeyFunction(const Cell& cell) {
  std::vector<radio::KeyFunction> functions = KeyFunctionsOf(cell.tools.texts, cell.model);
  if (ExtendedTextState(cell.image) != ExtendedText::kOther) {
    // With 12 functions the last two go and 10 remain. The lower limit of 1 keeps the list from
    // becoming empty.
    functions.resize(std::max(1, support::Count(functions) - kModifiedFunctions));
  }
  // The last argument tells whether the image has DTMF memories at all.
  return EditKey(cell, functions, DtmfCount(cell.image) > 0);
}

std::string EditCommonText(const Cell& cell) { return EditChannelText(cell, CommonText()); }

// A value outside the range stays as it is until the user edits it.
std::string EditBoundedTime(const Cell& cell) {
  // The editor handles the key first, so the byte read next already holds what the user entered.
  const std::string text = kBoundedTime(cell);
  const int time = cell.image.Get(kBoundedTime.at);
  const int bounded = support::Limit(time, kShortestBoundedTime, kLongestBoundedTime);
  // Enter or a printable key writes the limited value: a stored 40 becomes 30, a stored 2 becomes
  // 5. Other keys leave the byte alone.
  if (cell.key == platform::key::kEnter || support::IsPrintable(cell.key)) {
    cell.image.Set(kBoundedTime.at, bounded);
  }
  // `time` is the value from before the limiting, so the call that corrects it still shows
  // asterisks.
  return time == bounded ? text : support::Repeat('*', kBoundedTime.width);
}

}  // namespace

variant::Items KeyItems() {
  return {
      {{item::kFirstKey, variant::kKeySlots.size}, 20, EditKeyFunction, "Hkey"},
      {40, 20, variant::EditChannelSelection, "Hrsel"},
      {41, 20, BitChoice{"m_phold", Bit{0x057, 2}}},
      {42, 20, radio::TwoBitChoice{"m_light", {0x056, 5}, {0x056, 4}, 3}, "bkl"},
      {43, 20, Only(Needs::kMulti, EditCommonText)},
      {44, 20, Only(Needs::kPmrMulti, variant::ChoiceFromOne{"m_dtype", kDisplayType, 0})},

      {47, 20, OnOff({0x056, 7})},
      {48, 20, ByteNumber{{0x036}}},
      {49, 20, BitChoice{"m_bvol", Bit{0x056, 6}}},
      {50, 20, OnOff({0x053, 1})},
      {51, 20},
      {52, 20, OnOff({0x056, 3})},
      {53, 20, ByteNumber{.at = {0x038}, .complement = true}},
      {54, 20, EditBoundedTime},
      {55, 20},
      {56, 20, OnOff({0x053, 2})},
      {57, 20, RealValue{{0x066}, 10}},
      {58, 20},
  };
}

}  // namespace zarn::varianta
