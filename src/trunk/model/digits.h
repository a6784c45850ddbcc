// The board's two ways of holding decimal digits: one to a byte, and packed two to a byte.
#pragma once

#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::trunk {

constexpr int kLargestDigit = 9;
// Shown for a nibble that is no digit.
constexpr char kNoDigit = '*';

// True for the empty text too.
bool IsDigitText(std::string_view text);

// The low nibble of each byte.
std::string DigitBytesText(support::ConstMemory field);
// The number that the digits form, up to the first that is none.
int DigitBytesValue(support::ConstMemory field);
std::string PackedDigitsText(support::ConstMemory field);

// The digits are right-aligned in the field, behind zeros or behind the given nibble.
void SetDigitBytes(support::Memory field, std::string_view digits);
void SetPackedDigits(support::Memory field, std::string_view digits, int fill = 0);

// In either form, OFF is a last nibble of 15 behind zeros.
bool IsOff(support::ConstMemory field);
void SetOff(support::Memory field);

}  // namespace zarn::trunk
