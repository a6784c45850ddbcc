/*
 * Converts frequencies between a three-byte field of kilohertz digits, an int in units of 10 Hz,
 * and the text of a table cell. Reading and formatting both start from the field's digits as text,
 * so a damaged digit can still be shown although it gives no number. Typed text is parsed to an
 * int, limited, cut to whole kilohertz and stored digit by digit. The signed variants add the flag
 * bit as a sign and accept only multiples of 25 kHz.
 */
#include "radio/model/frequency.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/decimal.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using support::ConstMemory;
using support::Memory;

constexpr int kDigits = 6;
constexpr int kWholeDigits = 3;
constexpr int kDecimals = 5;
constexpr support::Bit kFlag{.byte = 0, .bit = 7};
// The first digit has three bits because the flag takes the top bit of its nibble, so it goes no
// higher than 7.
constexpr support::Bits kFirstDigit{.byte = 0, .low = 4, .width = 3};

constexpr int kSignedStep = 25 * kKilohertz;
// 99.975 MHz, the last 25 kHz step that leaves the first of the six digits 0.
constexpr int kHighestSigned = 100 * kMegahertz - kSignedStep;

support::Bits Digit(int index) { return index == 0 ? kFirstDigit : support::Nibble(index); }

std::string DigitText(ConstMemory field) {
  std::string text;
  for (int i = 0; i < kDigits; ++i) text += support::kHexDigits[field.Get(Digit(i))];
  return text;
}

// " 45.125": a damaged digit shows as the letter that it is.
std::string KilohertzText(ConstMemory field) {
  std::string text = DigitText(field);
  // Only the first two places can become blank: "045125" gives " 45.125", and "000500" keeps a
  // zero before the point as "  0.500".
  for (int i = 0; i < kWholeDigits - 1 && text[i] == '0'; ++i) text[i] = ' ';
  return text.insert(kWholeDigits, ".");
}

// To the nearest 10 Hz, limited to the highest frequency on either side of 0.
int FrequencyOfMegahertz(double megahertz) {
  // The limit is applied before scaling, so that a huge typed number cannot overflow the int.
  constexpr double kLimit = static_cast<double>(kHighestFrequency) / kMegahertz;
  return static_cast<int>(std::lround(std::clamp(megahertz, -kLimit, kLimit) * kMegahertz));
}

std::string_view SkipBlanks(std::string_view text) {
  // For an empty or all-blank text the search gives npos, at which substr would throw; the minimum
  // turns that into an empty view.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// A signed frequency's cell shows blanks between the sign and the digits, so that the text it
// starts from keeps its value when it is taken as it is.
std::optional<int> ParseLeadingSignedFrequency(std::string_view text) {
  std::string_view number = SkipBlanks(text);
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+')) {
    number = SkipBlanks(number.substr(1));
    // The sign has been taken off already, so a second one, as in "+-5", makes the text invalid
    // instead of reaching the number reader.
    if (number.starts_with('-') || number.starts_with('+')) return std::nullopt;
  }
  const std::optional<double> megahertz = support::LeadingReal(number);
  if (!megahertz) return std::nullopt;
  return FrequencyOfMegahertz(negative ? -*megahertz : *megahertz);
}

// Negative for a negative number.
std::optional<int> ParseSignedFrequency(std::string_view text, FrequencyReading reading) {
  if (reading == FrequencyReading::kLeadingNumber) return ParseLeadingSignedFrequency(text);
  // Spaces go first, so "- 1.50000" becomes "-1.50000", and then -150000.
  std::string number = support::RemoveSpaces(text);
  const bool negative = number.starts_with('-');
  if (negative || number.starts_with('+')) number.erase(0, 1);
  const auto value = ParseFrequency(number);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace

// Tries the offsets in rising order, so the smallest that fits any step wins. For 15501250 the
// whole part is 15501200; 0 and 25 fit none of 500, 625 and 750, but 15501250 is 24802 x 625, so
// the result is 50. No step may be 0.
std::optional<int> FrequencyStepOffset(int value, std::span<const int> steps) {
  const int whole = value / kKilohertz * kKilohertz;
  for (const int offset : {0, 25, 50, 75}) {
    if (std::ranges::any_of(steps, [&](int step) { return (whole + offset) % step == 0; })) {
      return offset;
    }
  }
  return std::nullopt;
}

std::optional<int> ReadFrequencyDigits(ConstMemory field) {
  const auto kilohertz = support::ParseInteger(DigitText(field));
  if (!kilohertz) return std::nullopt;
  return *kilohertz * kKilohertz;
}

// Fills the digits from the last to the first: 4512500 becomes 45125 and is stored as 0, 4, 5, 1,
// 2, 5. The value must not be negative, and anything below a kilohertz is dropped.
void StoreFrequencyDigits(Memory field, int value) {
  int rest = value / kKilohertz;
  for (int i = kDigits - 1; i >= 0; --i, rest /= 10) field.Set(Digit(i), rest % 10);
}

// Comparing digits rather than numbers ignores the flag and still works for fields with a digit
// above 9.
bool SameFrequency(ConstMemory a, ConstMemory b) { return DigitText(a) == DigitText(b); }

std::optional<int> ParseFrequency(std::string_view text) {
  // Five decimals of a megahertz are units of 10 Hz, so "155.0125" gives 15501250.
  const auto value = support::ParseFixedDecimal(text, kDecimals);
  if (!value) return std::nullopt;
  return std::min(*value, kHighestFrequency);
}

std::optional<int> LeadingFrequency(std::string_view text) {
  const std::optional<double> megahertz = support::LeadingReal(text);
  if (!megahertz) return std::nullopt;
  return std::max(0, FrequencyOfMegahertz(*megahertz));
}

std::string FormatFrequency(ConstMemory field, std::span<const int> steps) {
  const auto value = ReadFrequencyDigits(field);
  // A damaged digit leaves no value and hence no offset, so such a field also ends in the off-step
  // mark.
  const auto offset = value ? FrequencyStepOffset(*value, steps) : std::nullopt;
  return KilohertzText(field) +
         (offset ? support::FormatNumberRight(*offset, 2, '0') : std::string(kOffStepMark));
}

std::optional<std::string> FormatSignedFrequency(ConstMemory field, SignPlace sign) {
  const auto value = ReadFrequencyDigits(field);
  if (!value || *value % kSignedStep != 0) return std::nullopt;
  // A multiple of 25 kHz is a whole number of kilohertz, so the last two decimals are exactly
  // "00".
  std::string text = KilohertzText(field) + "00";
  if (sign == SignPlace::kInFront) {
    // With the sign in a place of its own, every zero before the point is blanked, the last too.
    if (text.find_first_not_of(' ') == kWholeDigits - 1 && text[kWholeDigits - 1] == '0') {
      text[kWholeDigits - 1] = ' ';
    }
    return field.Get(kFlag) ? "-" + text : text;
  }
  // Below 100 MHz the first character is a blank, so the sign covers no digit.
  if (field.Get(kFlag)) text.front() = '-';
  return text;
}

void StoreSignedFrequency(Memory field, std::string_view text, FrequencyReading reading) {
  const auto typed = ParseSignedFrequency(text, reading);
  if (!typed) return;
  // Limiting comes before the step test, so 150 MHz is stored as 99.975. Cutting to whole
  // kilohertz also comes before it, so 12.5251 passes as 12.525.
  const int value = std::min(std::abs(*typed), kHighestSigned) / kKilohertz * kKilohertz;
  if (value % kSignedStep != 0) return;
  StoreFrequencyDigits(field, value);
  // Zero is stored without a sign, even when it was typed as "-0".
  field.Set(kFlag, *typed < 0 && value > 0);
}

}  // namespace zarn::radio
