#include "radio/model/digits.h"

#include <algorithm>

#include "support/hex.h"
#include "support/text.h"

namespace zarn::radio {

using support::ConstMemory;
using support::Count;
using support::Memory;

std::string DtmfText(ConstMemory digits, int count) {
  std::string text;
  for (int i = 0; i < std::min(count, 2 * digits.Size()); ++i) {
    text += kDtmfCharacters[digits.GetNibble(i)];
  }
  return text;
}

int StoreDtmfText(Memory digits, std::string_view text) {
  const std::string typed = support::UpperText(support::RemoveSpaces(text));
  const int count = std::min(Count(typed), 2 * digits.Size());
  for (int i = 0; i < count; ++i) {
    const int digit = support::FindCharIndex(kDtmfCharacters, typed[i]);
    digits.SetNibble(i, digit >= 0 ? digit : support::HexDigitValue(typed[i]));
  }
  return count;
}

std::string ToneCodeText(ConstMemory digits, int mask, int groupDigit) {
  std::string text;
  for (int i = 0; i < kLongestCode && digits.GetNibble(i) != kEndOfCode; ++i) {
    const int digit = digits.GetNibble(i);
    if ((mask & DigitMaskBit(i)) != 0) {
      text += '+';
    } else {
      text += digit == groupDigit ? '*' : support::kHexDigits[digit];
    }
  }
  return text;
}

std::optional<ToneCode> ParseToneCode(std::string_view text, int groupDigit) {
  const std::string typed = support::UpperText(support::RemoveSpaces(text));
  if (typed.empty()) return std::nullopt;
  ToneCode code;
  const Memory digits(code.digits);
  digits.Fill(0xFF);
  for (int i = 0; i < std::min(Count(typed), kLongestCode) && typed[i] != 'F'; ++i) {
    const char c = typed[i];
    digits.SetNibble(i, c == '*' || c == 'G' ? groupDigit : support::HexDigitValue(c));
    if (c == '+') code.mask |= DigitMaskBit(i);
  }
  return code;
}

}  // namespace zarn::radio
