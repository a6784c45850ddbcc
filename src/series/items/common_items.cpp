// The sheets of the common settings and of the expert settings, and the times of the scan lists.
#include "radio/items/codes.h"
#include "radio/items/setting_editors.h"
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/items.h"
#include "series/model/user_tone.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::series {
namespace {

using editor::Cell;
using radio::BitChoice;
using radio::ByteNumber;
using radio::DecimalCode;
using radio::OnOff;
using radio::RealValue;
using Action = std::function<std::string(const Cell&)>;

// The two comment cells cover adjoining halves, so the second starts where the first ends.
constexpr int kHalfComment = kComment.size / 2;

// This and the next three settings share byte 0x54D: the group has bits 0 and 1, the type bit 3,
// the timing bits 4 and 5, and the capture bits 6 and 7. They must not overlap, or one cell would
// change another.
constexpr Bits kScramblerGroupBits{.byte = 0x54D, .low = 0, .width = 2};
constexpr Bit kNonRolling{.byte = 0x54D, .bit = 3};
constexpr Bits kToneTimingBits{.byte = 0x54D, .low = 4, .width = 2};
constexpr Bits kSyncCaptureBits{.byte = 0x54D, .low = 6, .width = 2};
// Two choices for a field of two bits. Stored 0, 1 and 2 read as choice 0, and 3 as choice 1;
// choice 0 is stored as 0 and choice 1 as 3.
constexpr radio::ChoiceCode kBothOrNeither{2, {0, 0, 0, 1}, {0, 3}};
constexpr int kScramblerGroups = 4;

// The action runs, or the cell shows the text, as the image has the flag set or clear.
Action OnlyWith(Bit flag, Action action, std::string_view otherwise = {}) {
  // With the flag clear the action is not run at all, so keys cannot change the hidden value. The
  // fallback is kept as a view, so it has to outlive the item, as a literal does.
  return [=](const Cell& cell) {
    return cell.image.Get(flag) ? action(cell) : std::string(otherwise);
  };
}

Action MarkTextIfFlagged(Action action) {
  return [action = std::move(action)](const Cell& cell) {
    // Unlike in OnlyWith, the action runs in either case: the setting stays editable, and the flag
    // changes just its markup. The flag is read after the action.
    const std::string text = action(cell);
    return cell.image.Get(kNonRolling) ? "`f" + text + "`Z" : text;
  };
}

std::string EditScramblerGroup(const Cell& cell) {
  // Two bits hold 0 to 3, while the cell counts from 1 to 4: stored 2 is shown as 3, and typing 4
  // stores 3.
  const editor::Value stored = editor::ValueAt(cell.image, kScramblerGroupBits);
  const editor::Value group{[stored] { return stored.get() + 1; },
                            [stored](int number) { stored.set(number - 1); }};
  return radio::EditRangedNumber(cell, group, 1, kScramblerGroups, 3);
}

// One bit without the other is cleared, so that the radio gets what the cell shows.
std::string EditSyncCapture(const Cell& cell) {
  const editor::Value choice =
      radio::Coded(editor::ValueAt(cell.image, kSyncCaptureBits), kBothOrNeither);
  // Not idle, although it sets what it has just read: a stored 1 or 2 reads as choice 0 and is
  // written back as 0, while 0 and 3 stay as they are. Showing the cell is enough to do this.
  choice.set(choice.get());
  return EditChoice(cell, "m_syncap", choice);
}

std::string EditUserSquelchTone(const Cell& cell) {
  // One decimal in at least five characters. The padding is trimmed off for typing, but the width
  // of the padded text is kept for the input.
  const std::string text = support::Format("%5.1f", ReadUserTone(cell.image));
  const auto typed = radio::TypeIntoOnSpace(cell, {.width = support::Count(text),
                                                   .characters = editor::CharClass::kDecimal,
                                                   .text = support::Trim(text)});
  // The tone that is shown is not always stored as the same bytes, and one above the range
  // would be lowered: only another tone is stored.
  const auto tone = support::ParseReal(typed.value_or(""));
  // The comparison is between numbers, not texts: 123 typed over a shown 123.0 is equal and leaves
  // the bytes alone. Without input there is no tone, and nothing is stored.
  if (tone && tone != support::ParseReal(text)) StoreUserTone(cell.image, *tone);
  return text;
}

}  // namespace

// Serves several sheets from one list. Most cells edit a byte or bit at a fixed address of the
// image, so there is no record behind them.
editor::Items<> CommonItems() {
  using namespace item;
  // The empty rows fill gaps in the numbering, since ids run down the rows of a sheet: 110 lies
  // between kTime6D and kTime68, and the six from 130 on reach up to kSegments at 136. The texts
  // "102" and "107" match the ids of kFirstCommentHalf and kTime6B, so they depend on the
  // numbering too. Cells in OnlyWith follow the model's flags in the image: kTime6D needs kPmr and
  // shows dashes without it, while those that need kExtendedLists stay empty.
  return {
      {kFourDigitCode, 16, DecimalCode{{.byte = 0x030, .size = 2}}},
      {kFirstCommentHalf, 16, radio::Comment{{kComment.byte, kHalfComment}}},
      {kSecondCommentHalf, 16, radio::Comment{{kComment.byte + kHalfComment, kHalfComment}}, "102"},
      {kValue40, 16, ByteNumber{{0x040}}},
      {kValue42, 16, ByteNumber{{0x042}}},
      {kOption50Bit0, 16, OnOff({0x050, 0})},
      {kTime6B, 16, RealValue{.at = {0x06B}, .scale = 1, .zeroIsOff = true}},
      {kTime6C, 16, RealValue{.at = {0x06C}, .scale = 1, .zeroIsOff = true}, "107"},
      {kTime6D, 16, OnlyWith(kPmr, RealValue{{0x06D}, 1}, "-------")},
      EmptyRow(kTime6D + 1, 16),
      {kTime68, 16, RealValue{{0x068}, 1}},
      {kTime69, 16, RealValue{.at = {0x069}, .scale = 1, .zeroIsOff = true}},
      {kOption53Bit5, 16, OnOff({0x053, 5})},
      {kOption53Bit4, 16, OnOff({0x053, 4})},
      {kTime6A, 16, RealValue{.at = {0x06A}, .scale = 1, .zeroIsOff = true}},
      {kTime58, 16, RealValue{.at = {0x058}, .scale = 100, .zeroIsOff = true}},

      {kOption55Bit5, 11, OnOff({0x055, 5})},
      {kSixDigitCode, 11, OnlyWith(kExtendedLists, DecimalCode{{.byte = 0x032, .size = 3}})},
      {kAccess53Bit3, 11, OnlyWith(kExtendedLists, BitChoice{"m_ie", Bit{0x053, 3}})},
      {kAccess53Bit1, 11, BitChoice{"m_ie", Bit{0x053, 1}}},
      {kAccess53Bit2, 11, BitChoice{"m_ie", Bit{0x053, 2}}},
      EmptyRow(kAccess53Bit2 + 1, 11),
      {kScramblerType, 11, BitChoice{"m_scrmtyp", kNonRolling}},
      {kScramblerGroup, 11, MarkTextIfFlagged(EditScramblerGroup)},
      {kSyncCapture, 11, MarkTextIfFlagged(EditSyncCapture)},
      {kToneTiming, 11, MarkTextIfFlagged(BitChoice{"m_tontim", kToneTimingBits})},
      EmptyRow({kToneTiming + 1, 6}, 11),

      {kTime56, 9, RealValue{{0x056}, 1000}},
      {kTime57, 9, RealValue{{0x057}, 100}},
      {kPolarity51Bit7, 9, BitChoice{"m_inv", Bit{0x051, 7}}},
      {kPolarity51Bit6, 9, BitChoice{"m_inv", Bit{0x051, 6}}},
      {kUserSquelchTone, 9, EditUserSquelchTone},
      {kOption52Bit0, 9, BitChoice{"m_msc", Bit{0x052, 0}}},
      {kTime65, 9, RealValue{{0x065}, 10}},
      {kTime66, 9, RealValue{{0x066}, 10}},
      {kTime67, 9, RealValue{{0x067}, 1}},
      EmptyRow(kTime67 + 1, 9),
      {kOwnCharacters, 9, radio::OpenCharacterSheet{sheet::kCharacters}},
      {kSegments, radio::kSegmentCount, kCharacters},

      {kScanTime61, 9, RealValue{{0x061}, 10}},
      {kScanTime62, 9, RealValue{{0x062}, 10}},
      {kOption53Bit7, 9, OnOff({0x053, 7})},
      {kOption52Bit1, 9, OnOff({0x052, 1})},
  };
}

}  // namespace zarn::series
