// The maker's adjustments, which only maker mode shows.
#include "radio/items/codes.h"
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/items.h"

namespace zarn::series {
namespace {

using radio::BitChoice;
using radio::ByteNumber;
using radio::RealValue;

// The editor works wholly in shown numbers, which lie 11 above the stored ones: a stored 0 reads
// as 11, and setting 14 stores 3.
std::string EditMakerIndex(const editor::Cell& cell) {
  constexpr int kShownAbove = 11;
  const editor::Value stored = editor::ValueAt(cell.image, kMakerIndex);
  // This pair is the one place where the offset is added and taken off again, so both directions
  // must change together.
  const editor::Value shown{[stored] { return stored.get() + kShownAbove; },
                            [stored](int number) { stored.set(number - kShownAbove); }};
  // The limits are given for the stored number and need the same shift; without it the range would
  // be off by 11.
  return radio::EditRangedNumber(cell, shown, kLowestMakerIndex + kShownAbove,
                                 kHighestMakerIndex + kShownAbove, 3);
}

}  // namespace

editor::Items<> MakerItems() {
  using namespace item;
  // Byte 0x010 is shared by five items, on bits 7, 6, 5, 4 and 2, so none of them may write the
  // byte as a whole. The frequency offset fills 0x012 to 0x014 and ends right below the byte of
  // kValue15. Each empty row uses the id after the item before it, which must therefore stay free.
  return {
      {kOption10Bit7, 10, BitChoice{.listKey = "m_onof", .at = Bit{0x010, 7}, .inverted = true}},
      {kTime22, 10, RealValue{{0x022}, 1000}},
      {kTime20, 10, RealValue{{0x020}, 1000}},
      {kTime21, 10, RealValue{{0x021}, 1000}},
      EmptyRow(kTime21 + 1, 10),
      {kToneBurst, 10, BitChoice{"m_burst", Bit{0x010, 4}}},
      {kValue1D, 10, ByteNumber{{0x01D}}},
      {kValue1E, 10, ByteNumber{{0x01E}}},
      {kValue1F, 10, ByteNumber{{0x01F}}},
      EmptyRow(kValue1F + 1, 10),
      {kSign10Bit6, 10, BitChoice{"m_+-", Bit{0x010, 6}}},
      {kSign10Bit5, 10, BitChoice{"m_+-", Bit{0x010, 5}}},
      {kValue0B, 10, EditMakerIndex},
      {kValue17, 10, ByteNumber{{0x017}}},
      {kValue16, 10, ByteNumber{{0x016}}},
      {kValue15, 10, ByteNumber{{0x015}}},

      {kFrequencyOffset, 10, radio::SignedFrequency{{.byte = 0x012, .size = 3}}},
      {kPllReference, 10, BitChoice{"m_pllref", Bit{0x010, 2}}},
      {kTime23, 10, RealValue{{0x023}, 1000}},
      {kTime24, 10, RealValue{{0x024}, 1000}},
      {kTime25, 10, RealValue{{0x025}, 1000}},
      {kTime26, 10, RealValue{{0x026}, 1000}},
      EmptyRow(kTime26 + 1, 10),
      {kTime27, 10, RealValue{{0x027}, 1000}},
      {kTime28, 10, RealValue{{0x028}, 1000}},
      EmptyRow(kTime28 + 1, 10),
      {kValue19, 10, ByteNumber{{0x019}}},
      {kValue1A, 10, ByteNumber{{0x01A}}},
      {kValue1B, 10, ByteNumber{{0x01B}}},
      {kValue1C, 10, ByteNumber{{0x01C}}},
      EmptyRow(kValue1C + 1, 10),
      {kExtraItems, 10, BitChoice{"m_ie", kExtendedLists}},
  };
}

}  // namespace zarn::series
