/*
 * Pins the edge cases of the small helpers for text, numbers, formatting and bit fields. Several
 * helpers look alike and differ only in what they forgive, so many cases set the same input
 * against two of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/decimal.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/memory.h"
#include "support/text.h"

namespace zarn::support {
namespace {

using ::testing::ElementsAre;

TEST(Text, BlanksWidthsAndFields) {
  EXPECT_EQ(Trim(" \ta b\t \r\n"), "a b");
  // Only blanks are removed; the tab stays.
  EXPECT_EQ(RemoveSpaces(" 1 2\t3 "), "12\t3");
  // PadText never shortens, unlike FitText below.
  EXPECT_EQ(PadText("ABCDEF", 4), "ABCDEF");
  EXPECT_EQ(FitText("ABCDEF", 4), "ABCD");
  EXPECT_EQ(ChoiceText("a@@c", 2), "c");
  EXPECT_EQ(ChoiceText("a@@c", 3), "");
  EXPECT_THAT(SplitLines("a\r\n\nb"), ElementsAre("a", "", "b"));
  EXPECT_EQ(FindCharIndex("AB", 0x4241), -1) << "a key word is not its low byte";
}

TEST(Hex, RefusesWhatIsNotHexadecimal) {
  EXPECT_EQ(ParseHex("1eF0"), 0x1EF0);
  EXPECT_EQ(ParseHex("1G"), std::nullopt);
  EXPECT_EQ(HexToBytes("0A5"), std::nullopt);
  // Too many digits are cut from the left, which keeps the low ones.
  EXPECT_EQ(FormatHex(0x1ABC, 3), "ABC");
}

TEST(Decimal, FixedDecimalsAreCutOffNotRounded) {
  const struct {
    const char* text;
    int decimals;
    std::optional<int> value;
  } cases[] = {
      {"145.5", 5, 14550000},
      {"145.999999", 5, 14599999},
      {"1.2.3", 2, 123},
      {" 4 2 ", 0, 42},
      {"2147483648", 0, kLargestDecimal},
      {"00000000000001", 2, kLargestDecimal},
      {"-5", 0, std::nullopt},
      {".", 3, std::nullopt},
      {"155.001**", 5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFixedDecimal(c.text, c.decimals), c.value) << c.text;
}

TEST(Decimal, TypedTextIsANumberOrNothing) {
  // Blanks inside are dropped here, whereas LeadingReal below finds no number in the same text.
  EXPECT_EQ(ParseReal("- 1.50000"), -1.5);
  EXPECT_EQ(ParseReal("1.2.3"), std::nullopt);
  EXPECT_EQ(ParseInteger(" 1 2"), 12);
  EXPECT_EQ(ParseInteger("5L"), std::nullopt);
  EXPECT_EQ(LeadingInteger(" 80,24"), 80);
}

TEST(Decimal, ALeadingRealEndsWhereTheNumberCannotGoOn) {
  // An exponent counts only when digits follow it directly, so 4e+ gives 4 and 3e 1 gives 3. Too
  // large a number gives HUGE_VAL and too small a one 0.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"5 45.10000", 5},
      {" \t45.1 ", 45.1},
      {"-12.525", -12.525},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"1.2.3", 1.2},
      {"2.5e2", 250},
      {"1E-2x", 0.01},
      {"4e+", 4},
      {"3e 1", 3},
      {"1e999", HUGE_VAL},
      {"1e-999", 0},
      {"12abc", 12},
      {"- 1.50000", std::nullopt},
      {"+-3", std::nullopt},
      {"I45", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingReal(text), value) << text;
}

TEST(Format, WritesLikePrintf) {
  EXPECT_EQ(Format("%3ld.%05ld|%-3s|%03X%c|%5.1f|%04d|100%%", 55, 1250, "a", 0x2A, 'N', 88.46, -7),
            " 55.01250|a  |02AN| 88.5|-007|100%");
}

TEST(Format, SurvivesAWrongFormat) {
  // Each value is written by its own type, whatever the letter says. A missing argument gives
  // nothing, and %n is copied as text.
  EXPECT_EQ(Format("%s %d %s %n %", 1, "two"), "1 two  %n %");
  // The result is capped at 255 characters, so a huge width cannot demand memory.
  EXPECT_EQ(Format("%99999999999d", 1).size(), 255U);
}

TEST(Memory, FieldsTouchOnlyTheirOwnBits) {
  constexpr Table kRecords{.byte = 1, .size = 2, .count = 2};
  const std::array<std::uint8_t, 5> initial{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::array<std::uint8_t, 5> bytes{};
  const Memory memory(bytes);
  // Record 1 starts at 1 + 2 = 3, so its byte 1 is byte 4 of the array. The two low bits of 0xFE
  // are 10, which shifted by two give 0x08.
  memory.Sub(kRecords[1]).Set(Bits{.byte = 1, .low = 2, .width = 2}, 0xFE);
  // Nibble 2 is the upper half of byte 1 of the record, byte 2 of the array. A nibble is limited
  // rather than masked: 20 becomes F, not 4.
  memory.Sub(kRecords[0]).SetNibble(2, 20);
  // Takes back only bit 6 of byte 0, which gives 0x40, and the whole of byte 3.
  memory.Restore(initial, Bit{.byte = 0, .bit = 6}, Byte{3});
  EXPECT_THAT(bytes, ElementsAre(0x40, 0x00, 0xF0, 0xFF, 0x08));
  EXPECT_DEATH(memory.Sub(kRecords[1]).Get(Byte{2}), "outside");
}

}  // namespace
}  // namespace zarn::support
