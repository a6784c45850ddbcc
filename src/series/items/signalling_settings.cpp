// The times, digits and tones that hold for all codes.
#include <algorithm>

#include "radio/items/codes.h"
#include "radio/items/tones.h"
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/items.h"

namespace zarn::series {
namespace {

using editor::Cell;
using radio::DigitFlags;
using radio::EvenTime;
using radio::HexDigit;
using radio::RealValue;
using radio::WindowEdge;

// Keeps a digit at E or below. One item, kSpecialDigit4F, has radio::kEndOfCode as its limit
// instead.
constexpr int kHighestDigit = 14;

// A byte for each standard format.
constexpr Block kFormatTimesA{.byte = 0x11A, .size = kStandardFormats};
// The three blocks start nine bytes apart, so more than nine standard formats would make them
// overlap.
constexpr Block kFormatTimesB{.byte = 0x123, .size = kStandardFormats};
constexpr Block kFormatTimesC{.byte = 0x12C, .size = kStandardFormats};

// The editor is built at each call because its byte depends on the row: row 0 uses 0x11A, row 2
// uses 0x11C. The row must stay below kStandardFormats.
std::string EditFormatTimeA(const Cell& cell) {
  return RealValue{kFormatTimesA[cell.row], 1000}(cell);
}
std::string EditFormatTimeB(const Cell& cell) { return EvenTime{kFormatTimesB[cell.row]}(cell); }
std::string EditFormatTimeC(const Cell& cell) {
  // The scale is a fraction, about 109.6, unlike the whole numbers passed for the other times.
  return RealValue{kFormatTimesC[cell.row], 80 / 0.73}(cell);
}

// Wraps the plain time editor, which is given no upper limit, between two cuts to 60.
struct TimeUpToAMinute {
  std::string operator()(const Cell& cell) const {
    constexpr int kMinute = 60;
    // A byte already above the limit is cut before it is shown. Merely calling the editor can thus
    // change the image: a stored 90 becomes 60.
    cell.image.Set(at, std::min(cell.image.Get(at), kMinute));
    const std::string text = RealValue{at, 1}(cell);
    // The key may just have stored a larger number, so the limit is applied again; the text was
    // made before this cut.
    cell.image.Set(at, std::min(cell.image.Get(at), kMinute));
    return text;
  }

  Byte at;
};

}  // namespace

editor::Items<> SignallingSettingItems() {
  using namespace item;
  // Byte 0x123 has two editors, kTime123 and the first row of kFormatTimeB. Both use EvenTime and
  // have to stay alike. The digit tone and both edges of the accepted range likewise work on the
  // same kDividerPairs.
  return {
      {kDtmfTime5F, 8, RealValue{{0x05F}, 100}},
      {kDtmfTime70, 8, RealValue{{0x070}, 100}},
      {kDtmfTime71, 8, RealValue{{0x071}, 100}},

      {kTime5D, 8, RealValue{{0x05D}, 100}},
      {kLinkTime59, 8, RealValue{{0x059}, 100}},
      {kLinkTime5A, 8, RealValue{{0x05A}, 100}, "072"},
      {kLinkTime5B, 8, RealValue{{0x05B}, 100}, "072"},
      {kLinkTime5E, 8, RealValue{{0x05E}, 100}, "072"},
      {kTime64, 8, RealValue{{0x064}, 10}},
      {kTxDigitFlags, 8, DigitFlags{{0x04B}}},
      {kGroupDigit, 8, HexDigit{radio::kGroupDigit, kHighestDigit}},
      {kSpecialDigit4E, 8, HexDigit{Byte{0x04E}, kHighestDigit}, "078"},
      {kSpecialDigit4F, 8, HexDigit{Byte{0x04F}, radio::kEndOfCode}, "078"},
      {kOption53Bit6, 8, radio::OnOff({0x053, 6})},

      {kTime5C, 10, RealValue{{0x05C}, 100}},
      {kRxDigitFlags, 10, DigitFlags{{0x04C}}},
      {kTime63, 10, RealValue{{0x063}, 10}},
      {kTime6F, 10, RealValue{{0x06F}, 1}},
      {kTime72, 10, TimeUpToAMinute{{0x072}}},
      {kTime6E, 10, RealValue{{0x06E}, 1}},
      {kTime123, 10, EvenTime{{0x123}}},
      {kTime60, 10, RealValue{{0x060}, 10}},

      {kDigitTone, 6, radio::UserTone{kToneWords, kDividerPairs}},
      {kLowestAccepted, 6, WindowEdge{.windows = kDividerPairs, .upper = false, .fitted = false}},
      {kHighestAccepted, 6, WindowEdge{.windows = kDividerPairs, .upper = true, .fitted = false},
       "138"},
      {kFormatTimeA, 8, EditFormatTimeA},
      {kFormatTimeB, 8, EditFormatTimeB},
      {kFormatTimeC, 8, EditFormatTimeC},
  };
}

}  // namespace zarn::series
