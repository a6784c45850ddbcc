/*
 * Turns typed text and lines of files into numbers, and numbers into text. The Parse functions
 * drop blanks and refuse the whole text when a character does not fit, while the Leading functions
 * take the number at the start and ignore the rest. Thus "1 2" is 12 for ParseInteger but 1 for
 * LeadingInteger. Signs are taken off first and put back on the result.
 */
#include "support/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::support {
namespace {

constexpr int kLongestFixedDecimal = 15;  // characters typed plus decimals asked for

// Takes a leading sign off the text and gives it as 1 or -1.
int TakeSign(std::string& text) {
  const int sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.erase(0, 1);
  return sign;
}

// Expects digits alone; no digits give 0.
int DigitsValue(std::string_view digits) {
  std::int64_t value = 0;
  // The limit is applied at each digit, so the 64-bit value cannot overflow however long the text
  // is. Once at the limit it stays there.
  for (const char c : digits) value = std::min<std::int64_t>(value * 10 + c - '0', kLargestDecimal);
  return static_cast<int>(value);
}

bool IsDigitsAndPoints(std::string_view text) {
  // Asks for at least one digit, so an empty text and a lone point fail. The number of points is
  // left to the caller.
  return std::ranges::any_of(text, IsDigit) &&
         std::ranges::all_of(text, [](char c) { return IsDigit(c) || c == '.'; });
}

// The characters of the number that the text begins with; none when it begins with no digits.
std::string_view LeadingNumber(std::string_view text) {
  // Counts the characters accepted so far; take and takeDigits move it forward only past what they
  // accept.
  std::size_t end = 0;
  const auto take = [&](std::string_view characters) {
    const bool taken = end < text.size() && characters.find(text[end]) != std::string_view::npos;
    end += taken ? 1 : 0;
    return taken;
  };
  const auto takeDigits = [&] {
    const std::size_t from = end;
    end = std::min(text.find_first_not_of("0123456789", from), text.size());
    return end > from;
  };
  take("+-");
  const bool whole = takeDigits();
  const bool fraction = take(".") && takeDigits();
  // Digits on one side of the point are enough: "5." and ".5" are numbers, "." and "+" are not.
  if (!whole && !fraction) return {};
  const std::size_t mantissa = end;
  // An exponent counts only with digits. In "5e+" the end goes back to the mantissa and the number
  // is "5".
  if (take("eE")) {
    take("+-");
    if (!takeDigits()) end = mantissa;
  }
  return text.substr(0, end);
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
  std::string digits = RemoveSpaces(text);
  const int sign = TakeSign(digits);
  // One sign has been taken off by now, so "+" leaves nothing and "--5" leaves "-5"; both are
  // refused.
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  return sign * DigitsValue(digits);
}

std::optional<double> ParseReal(std::string_view text) {
  std::string number = RemoveSpaces(text);
  const int sign = TakeSign(number);
  if (!IsDigitsAndPoints(number) || std::ranges::count(number, '.') > 1) return std::nullopt;
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return sign * value;
}

std::optional<int> ParseFixedDecimal(std::string_view text, int decimals) {
  const std::string number = RemoveSpaces(text);
  if (!IsDigitsAndPoints(number)) return std::nullopt;
  // Bounds the length before the digits are put together. The point counts as a character here:
  // "146.52" with 3 decimals makes 9.
  if (Count(number) + decimals > kLongestFixedDecimal) return kLargestDecimal;
  // Without a point this is the end of the text, and the fraction is empty.
  const auto point = std::min(number.find('.'), number.size());
  std::string fraction = number.substr(point);
  std::erase(fraction, '.');
  // "146.52" with 3 decimals gives "146" and "520", thus 146520. "12.3.4" loses its second point
  // and gives 12340.
  return DigitsValue(number.substr(0, point) + FitText(fraction, decimals, '0'));
}

int LeadingInteger(std::string_view text) {
  std::string number = Trim(text);
  const int sign = TakeSign(number);
  // A text without digits, such as "kHz", leaves nothing and gives 0.
  return sign * DigitsValue(number.substr(0, number.find_first_not_of("0123456789")));
}

std::optional<double> LeadingReal(std::string_view text) {
  // The min is for a text of white space alone, where the search finds nothing and substr would
  // throw.
  const std::string_view number =
      LeadingNumber(text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size())));
  if (number.empty()) return std::nullopt;
  const bool negative = number.starts_with('-');
  // from_chars accepts no plus sign, so either sign is cut off here.
  const std::string_view magnitude = number.substr(number.starts_with('+') || negative ? 1 : 0);
  double value = 0;
  const auto read = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
  // from_chars leaves the value alone in this case. With the leading sign gone, a minus can only
  // belong to the exponent: "1e-400" becomes 0 and "1e400" HUGE_VAL.
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond what a double holds, only a negative exponent makes a number small.
    value = magnitude.find('-') == std::string_view::npos ? HUGE_VAL : 0;
  }
  return negative ? -value : value;
}

// The whole part must fit an int. The decimals are filled with zeros on the left: 12.0625 with
// width 4 and 2 decimals gives 12 and 6, thus "  12.06".
std::string FormatFixedPoint(double value, int integerWidth, int decimals, char fill) {
  const int whole = static_cast<int>(value);
  const int fraction = static_cast<int>((value - whole) * std::pow(10.0, decimals));
  return FormatNumberRight(whole, integerWidth, fill) + '.' +
         FormatNumberRight(fraction, decimals, '0');
}

std::string FormatNumberRight(int value, int width, char fill) {
  return PadLeft(std::to_string(value), width, fill);
}

}  // namespace zarn::support
