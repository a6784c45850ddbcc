/*
 * Builds the table of the settings at the low addresses of the image, nearly all of them
 * ready-made editors on a fixed byte or bit. The frequency offset alone goes through a function of
 * its own, which adapts the key before the shared editor sees it.
 */
#include "radio/items/codes.h"
#include "radio/items/value_editors.h"
#include "varianta/items/items.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::ByteNumber;
using radio::RealValue;

// Takes three bytes from 0x00A, so it ends just before the hex code at 0x00D.
constexpr radio::SignedFrequency kFrequencyOffset{
    {0x00A, 3}, radio::FrequencyReading::kLeadingNumber, radio::SignPlace::kInFront};

// The space key is passed on as Enter, so it acts on this cell as Enter does.
std::string EditFrequencyOffset(const Cell& cell) {
  return kFrequencyOffset(radio::SpaceAsEnter(cell));
}

}  // namespace

// Items 150, 153 and 154 are separate bits of the one byte 0x010, so a change to one must keep the
// other two.
variant::Items MakerItems() {
  return {
      {150, 10, BitChoice{"m_ofon", Bit{0x010, 7}}},
      {151, 10, RealValue{{0x016}, 1000}},
      {152, 10, RealValue{{0x017}, 1000}},
      {153, 10, BitChoice{"m_+-", Bit{0x010, 6}}},
      {154, 10, BitChoice{"m_+-", Bit{0x010, 5}}},
      {155, 10, ByteNumber{{0x009}}},
      {156, 10, ByteNumber{{0x008}}},
      {157, 10, ByteNumber{{0x007}}},
      {158, 10, RealValue{{0x01B}, 100}},
      {159, 10, RealValue{{0x01C}, 100}, "158"},
      {160, 10, RealValue{{0x01A}, 100}},

      {167, 10, EditFrequencyOffset},
      {168, 10},
      {169, 10, RealValue{{0x012}, 1000}},
      {170, 10, RealValue{{0x013}, 1000}},
      {171, 10, radio::HexCode{{0x00D, 3}}},
      {172, 10},
      {173, 10, RealValue{{0x014}, 1000}},
      {174, 10, RealValue{{0x015}, 1000}},
      {175, 10},
      {176, 10, RealValue{{0x018}, 100}},
      {177, 10, RealValue{{0x019}, 100}},
  };
}

}  // namespace zarn::varianta
