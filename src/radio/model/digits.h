// The digit strings of selective calling, one digit to a nibble: DTMF numbers and five-tone codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::radio {

constexpr std::string_view kDtmfCharacters = "0123456789ABCD*#";

std::string DtmfText(support::ConstMemory digits, int count);
// Stores as many digits as there is room for, leaving out blanks, and gives their number.
// "E" and "F" stand for "*" and "#".
int StoreDtmfText(support::Memory digits, std::string_view text);

// A five-tone code has up to seven digits in four bytes. In the mask that goes with a code to be
// received, bit 7 - i makes digit i match anything; bit 0 belongs to no digit.
constexpr int kLongestCode = 7;
constexpr int kEndOfCode = 15;
// In every radio, this byte holds the digit that stands for a whole group.
constexpr support::Byte kGroupDigit{0x04D};

constexpr int DigitMaskBit(int digit) { return 0x80 >> digit; }

struct ToneCode {
  std::array<std::uint8_t, 4> digits{};
  int mask = 0;
  bool operator==(const ToneCode&) const = default;
};

// Without padding: "+" for a masked digit, "*" for the group digit.
std::string ToneCodeText(support::ConstMemory digits, int mask, int groupDigit);
// "*" and "G" stand for the group digit, "+" for a masked 0, and "F" ends the code. Nothing for a
// text of blanks.
std::optional<ToneCode> ParseToneCode(std::string_view text, int groupDigit);

}  // namespace zarn::radio
