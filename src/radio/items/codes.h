// Rows' actions for settings that are strings of digits or flags, or have a range of their own.
#pragma once

#include <string>

#include "radio/items/value_editors.h"
#include "radio/model/frequency.h"
#include "support/memory.h"

namespace zarn::radio {

// Two digits to a byte. Only a text with all of them is taken.
struct DecimalCode {
  support::Block at;
  std::string operator()(const Cell& cell) const;
};

struct HexCode {
  support::Block at;
  std::string operator()(const Cell& cell) const;
};

// Shows "Irr" for a value that is off its step.
struct SignedFrequency {
  support::Block at;
  FrequencyReading reading = FrequencyReading::kDigits;
  SignPlace sign = SignPlace::kOverFirstDigit;
  std::string operator()(const Cell& cell) const;
};

// A flag for each digit of a five-tone code, in a byte's upper seven bits. With the code's own
// digits, the flags behind its end stand out.
struct DigitFlags {
  support::Byte at;
  std::optional<support::Block> digits;
  std::string operator()(const Cell& cell) const;
};

// Hundredths of a second, kept even and within 2..30.
struct EvenTime {
  support::Byte at;
  std::string operator()(const Cell& cell) const;
};

}  // namespace zarn::radio
