#include "trunk/model/digits.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::trunk {
namespace {

using support::ConstMemory;
using support::Count;
using support::Memory;

constexpr int kOffNibble = 15;

char DigitChar(int nibble) {
  return nibble > kLargestDigit ? kNoDigit : static_cast<char>('0' + nibble);
}

int LowNibbleOf(int byte) { return 2 * byte + 1; }

int LastNibble(ConstMemory field) { return LowNibbleOf(field.Size() - 1); }

}  // namespace

bool IsDigitText(std::string_view text) { return std::ranges::all_of(text, support::IsDigit); }

std::string DigitBytesText(ConstMemory field) {
  std::string text;
  for (int i = 0; i < field.Size(); ++i) text += DigitChar(field.GetNibble(LowNibbleOf(i)));
  return text;
}

int DigitBytesValue(ConstMemory field) { return support::LeadingInteger(DigitBytesText(field)); }

std::string PackedDigitsText(ConstMemory field) {
  std::string text;
  for (int i = 0; i <= LastNibble(field); ++i) text += DigitChar(field.GetNibble(i));
  return text;
}

void SetDigitBytes(Memory field, std::string_view digits) {
  const std::string padded = support::PadLeft(digits, field.Size(), '0');
  for (int i = 0; i < Count(padded); ++i) field.Set(support::Byte{i}, padded[i] - '0');
}

void SetPackedDigits(Memory field, std::string_view digits, int fill) {
  const int first = 2 * field.Size() - Count(digits);
  for (int i = 0; i < first; ++i) field.SetNibble(i, fill);
  for (int i = 0; i < Count(digits); ++i) field.SetNibble(first + i, digits[i] - '0');
}

bool IsOff(ConstMemory field) { return field.GetNibble(LastNibble(field)) == kOffNibble; }

void SetOff(Memory field) {
  field.Fill(0);
  field.SetNibble(LastNibble(field), kOffNibble);
}

}  // namespace zarn::trunk
