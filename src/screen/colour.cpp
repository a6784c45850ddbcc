/*
 * Translates colour codes into attributes and combines a window's colour entries. An entry is
 * either a place in the code list or a finished half of an attribute, and the record's form
 * decides how its methods read it.
 */
#include "screen/colour.h"

#include <algorithm>

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::screen {
namespace {

constexpr Attribute kNoColour = 255;

// A character that is no colour code comes one place behind the last.
int CodePlace(char code) {
  const int place = support::FindCharIndex(kColourCodes, code);
  return place < 0 ? support::Count(kColourCodes) : place;
}

// In code form a background place of 16 or more overflows the byte on purpose of the arithmetic:
// "H" with "7" gives 17 x 16 + 7 = 279, which wraps to 23, the same as 16 + 7 in attribute form.
Attribute Combine(const ColourRecord& record, char backgroundLetter, char foregroundLetter) {
  const int scale = record.form == ColourForm::kCodes ? kColourCount : 1;
  return record.entries[backgroundLetter - 'a'] * scale + record.entries[foregroundLetter - 'a'];
}

}  // namespace

Attribute ColourCodeToAttr(char code) {
  const int place = CodePlace(code);
  if (place < kColourCount) return place;
  return place < 2 * kColourCount ? (place - kColourCount) << 4 : kNoColour;
}

Attribute ColourRecord::WindowAttr() const { return Combine(*this, 'b', 'd'); }

Attribute ColourRecord::InactiveAttr() const { return Combine(*this, 'a', 'c'); }

Attribute ColourRecord::Apply(int entry, Attribute attribute) const {
  // An entry outside 0 to 15 throws here.
  const int value = entries.at(entry);
  if (value < kColourCount) return (attribute & kBackgroundMask) | value;
  const int background = form == ColourForm::kCodes ? (value - kColourCount) << 4 : value;
  return (attribute & kForegroundMask) | background;
}

ColourRecord DecodeColourCodes(std::string_view codes, ColourForm form) {
  ColourRecord record{form};
  // Codes past the sixteenth are ignored, and a shorter text leaves the remaining entries 0.
  for (int i = 0; i < std::min(support::Count(codes), kColourCount); ++i) {
    record.entries[i] =
        form == ColourForm::kCodes ? CodePlace(codes[i]) : ColourCodeToAttr(codes[i]);
  }
  return record;
}

}  // namespace zarn::screen
