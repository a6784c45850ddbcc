#include "support/hex.h"

#include <algorithm>

#include "support/text.h"

namespace zarn::support {
namespace {

constexpr std::size_t kMostDigitsInAnInt = 7;
constexpr int kNoDigit = -1;

int DigitValue(int c) {
  if (IsDigit(c)) return c - '0';
  const int letter = UpperChar(c);
  return letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : kNoDigit;
}

}  // namespace

bool IsHexDigit(int c) { return DigitValue(c) != kNoDigit; }

bool IsHexText(std::string_view text) { return std::ranges::all_of(text, IsHexDigit); }

int HexDigitValue(int c) { return std::max(DigitValue(c), 0); }

std::optional<int> ParseHex(std::string_view text) {
  if (text.empty() || text.size() > kMostDigitsInAnInt || !IsHexText(text)) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 16 + HexDigitValue(c);
  return value;
}

std::optional<std::vector<std::uint8_t>> HexToBytes(std::string_view text) {
  if (text.size() % 2 != 0 || !IsHexText(text)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    bytes.push_back(HexDigitValue(text[i]) * 16 + HexDigitValue(text[i + 1]));
  }
  return bytes;
}

std::string FormatHex(int value, int digits) {
  std::string text(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = kHexDigits[value & 0xF];
  return text;
}

std::string BytesToHex(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += FormatHex(byte, 2);
  return text;
}

}  // namespace zarn::support
