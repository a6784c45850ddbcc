// Text attributes, the colour codes that texts name them by, and a window's record of colours.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarn::screen {

// Background colour times 16 plus foreground colour.
using Attribute = std::uint8_t;

constexpr Attribute kForegroundMask = 0x0F;
constexpr Attribute kBackgroundMask = 0xF0;

// "0" to "F" are the foreground colours, "G" to "V" the background colours, and "Z" is the
// window's own attribute.
constexpr std::string_view kColourCodes = "0123456789ABCDEFGHIJKLMNOPQRSTUVZ";
constexpr int kColourCount = 16;

// The half of an attribute that the code names; 255 for "Z" and for any other character.
Attribute ColourCodeToAttr(char code);

// How a program keeps its colour records, which its settings file fixes.
enum class ColourForm {
  kCodes,       // the code's place in kColourCodes
  kAttributes,  // what ColourCodeToAttr gives
};

using ColourEntries = std::array<std::uint8_t, kColourCount>;

// The entries that the markup letters "a" to "p" stand for.
struct ColourRecord {
  ColourForm form = ColourForm::kCodes;
  ColourEntries entries{};

  Attribute WindowAttr() const;    // entry b behind entry d
  Attribute InactiveAttr() const;  // entry a behind entry c
  // The attribute with the half replaced that the entry names.
  Attribute Apply(int entry, Attribute attribute) const;
  bool operator==(const ColourRecord&) const = default;
};

ColourRecord DecodeColourCodes(std::string_view codes, ColourForm form);

// The colour that the screen shows for each colour of a window.
struct ColourMap {
  static constexpr ColourEntries kIdentity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  ColourEntries foreground = kIdentity;
  ColourEntries background = kIdentity;

  Attribute Map(Attribute attribute) const {
    return background[attribute >> 4] << 4 | foreground[attribute & kForegroundMask];
  }
};

}  // namespace zarn::screen
