// Decimal text. What a user typed is parsed without its blanks, and is a number or is nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zarn::support {

constexpr int kLargestDecimal = std::numeric_limits<std::int32_t>::max();

// Digits with an optional sign. A number beyond the range of an int gives the nearest one.
std::optional<int> ParseInteger(std::string_view text);
// Digits, at least one, with an optional sign and at most one point.
std::optional<double> ParseReal(std::string_view text);
// The number times 10 to the power of decimals; further decimals and points are dropped.
// No sign is allowed. Too large or too long a number gives kLargestDecimal.
std::optional<int> ParseFixedDecimal(std::string_view text, int decimals);

// The integer that a line of a file begins with, behind any blanks; 0 when there is none.
int LeadingInteger(std::string_view text);
// The number that a text begins with behind any white space, read for as long as it can go on: an
// optional sign, digits with an optional point and more digits, and an optional exponent. Blanks
// end it as any other character does. Nothing when the text begins with no number.
std::optional<double> LeadingReal(std::string_view text);

// A value of 0 or more with its decimals cut off, not rounded.
std::string FormatFixedPoint(double value, int integerWidth, int decimals, char fill = ' ');
std::string FormatNumberRight(int value, int width, char fill = ' ');

}  // namespace zarn::support
