// Hexadecimal text, read in either case and written in upper case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::support {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsHexDigit(int c);
// True for the empty text too.
bool IsHexText(std::string_view text);
// 0 for a character that is no hexadecimal digit.
int HexDigitValue(int c);

// One to seven digits and nothing else.
std::optional<int> ParseHex(std::string_view text);
// Two digits for each byte and nothing else.
std::optional<std::vector<std::uint8_t>> HexToBytes(std::string_view text);

// The value's low nibbles, the most significant first.
std::string FormatHex(int value, int digits);
std::string BytesToHex(std::span<const std::uint8_t> bytes);

}  // namespace zarn::support
