/*
 * Builds the table of the radio's common settings, in which an item number is paired with the
 * action that shows and edits its cell. Most actions are ready-made editors bound to a fixed byte
 * or bit of the image. The number of DTMF memories has its own path: a key opens a list, the
 * choice goes through a check for data that would be lost, and only then is the image changed.
 */
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/questions.h"
#include "radio/items/codes.h"
#include "radio/items/setting_editors.h"
#include "support/text.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/model/code_area.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::ByteNumber;
using radio::OnOff;
using radio::RealValue;
using variant::Needs;
using variant::Only;

// A stored 0 stands for off and not for a time of zero seconds.
constexpr RealValue SecondsOrOff(Byte at) { return {.at = at, .scale = 1, .zeroIsOff = true}; }

// DtmfCountLosesData looks for used TX codes and DTMF memories that the new count leaves no room
// for. The change is handed over as a callback that holds its own copies, so it can still run
// after this function has returned.
void MaxDataCheck(const Cell& cell, ConstMemory initial, int count) {
  cell.tools.questions.ConfirmIf(DtmfCountLosesData(cell.image, count), "Amaxdt",
                                 [=] { SetDtmfCount(cell.image, initial, count); });
}

// Stepping could give up codes unasked, so every key opens the list.
std::string EditDtmfCount(const Cell& cell, ConstMemory initial) {
  const editor::TextFile& texts = cell.tools.texts;
  if (radio::IsEditingKey(cell.key)) {
    // Counts run from 0 to kDtmfMemories.count inclusive, hence the extra entry.
    std::vector<std::string> entries = support::Choices(texts.TextLine("m_d:t", 1));
    entries.resize(kDtmfMemories.count + 1);
    // The position in the list is itself the count: picking entry 3 asks for three memories.
    cell.tools.lists.PopupChoiceList({std::move(entries), DtmfCount(cell.image),
                                      [=](int count) { MaxDataCheck(cell, initial, count); }});
  }
  return support::ChoiceText(texts.Text("m_d:t"), DtmfCount(cell.image));
}

}  // namespace

variant::Items CommonItems(ConstMemory initial) {
  // The table outlives this call, so the action keeps its own copy of `initial`.
  const auto dtmfCount = [initial](const Cell& cell) { return EditDtmfCount(cell, initial); };
  return {
      {106, 16, radio::DecimalCode{kShortCode}},
      {107, 16, radio::Comment{kComment}},
      {108, 16, ByteNumber{{0x035}}},
      {109, 16, ByteNumber{{0x037}}},
      {110, 16, SecondsOrOff({0x06B})},
      {111, 16, SecondsOrOff({0x06C}), "110"},
      {112, 16, Only(Needs::kPmr, RealValue{kPmrTimer, 1})},
      {113, 16, RealValue{{0x068}, 1}},
      {114, 16, SecondsOrOff({0x069})},
      {115, 16, OnOff({0x053, 5})},
      {116, 16, OnOff({0x053, 4})},
      {117, 16, SecondsOrOff({0x06A})},
      {item::kDtmfCount, 16, Only(Needs::kPmr, dtmfCount)},

      {124, 10, OnOff(kShortCodeOn)},
      {125, 10},
      {126, 10, Only(Needs::kMulti, radio::DecimalCode{kLongCode})},
      {127, 10, Only(Needs::kMulti, BitChoice{"m_ie", kMultiAccess1})},
      {128, 10, Only(Needs::kMulti, BitChoice{"m_ie", kMultiAccess2})},
      {129, 10, BitChoice{"m_ie", Bit{0x054, 5}}},
      {{130, 4}, 10},
      {134, 10, BitChoice{"m_inv", Bit{0x051, 7}}},
      {135, 10, BitChoice{"m_inv", Bit{0x051, 6}}},
      {136, 10, BitChoice{"m_hl", Bit{0x050, 4}}},
  };
}

}  // namespace zarn::varianta
