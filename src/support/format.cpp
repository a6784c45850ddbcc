/*
 * Fills a printf-like format with typed arguments. FormatList walks through the format,
 * TakeConversion reads what follows a percent sign, the Convert overload for the argument's type
 * makes the text, and Justify brings it to its width. The type of the argument decides, not the
 * letter alone, so a letter that does not match cannot misread it.
 */
#include "support/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "support/text.h"

namespace zarn::support {
namespace {

// Limits both width and precision, which bounds the digits that NumberText has to hold.
constexpr int kWidestField = 255;
constexpr int kDefaultDecimals = 6;

struct Conversion {
  bool left = false;
  bool zeros = false;
  int width = 0;
  // Empty when the format has no point; "%.f" has a precision of 0, which is not the same.
  std::optional<int> precision;
  char letter = 0;
};

bool Take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Gives 0 when no digit follows. The limit at each step also keeps a long row of digits from
// overflowing.
int TakeNumber(std::string_view& text) {
  int number = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    number = std::min(number * 10 + text.front() - '0', kWidestField);
  }
  return number;
}

// Reads what stands behind a "%"; the format stays as it is when that is no conversion.
std::optional<Conversion> TakeConversion(std::string_view& format) {
  // Works on a copy, and the caller's format moves on only when the letter is known.
  std::string_view rest = format;
  Conversion conversion;
  // The order matters: the zero has to be taken before the width, or "%05d" would lose its flag
  // and be read as plain width 5.
  conversion.left = Take(rest, '-');
  conversion.zeros = Take(rest, '0');
  conversion.width = TakeNumber(rest);
  if (Take(rest, '.')) conversion.precision = TakeNumber(rest);
  // A size letter is skipped without effect, as the arguments carry their own type.
  Take(rest, 'l');
  if (rest.empty() || FindCharIndex("duXcsf", rest.front()) < 0) return std::nullopt;
  conversion.letter = rest.front();
  format = rest.substr(1);
  return conversion;
}

template <class Number, class... Style>
std::string NumberText(Number number, Style... style) {
  // The largest double has 309 digits before the point; with 255 decimals, a sign and the point
  // that makes 566 characters.
  std::array<char, 1024> digits{};  // holds any double with kWidestField decimals
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, style...).ptr};
}

// For text the precision is the greatest length: "%.3s" cuts "abcdef" to "abc".
std::string Convert(const Conversion& conversion, std::string_view text) {
  return std::string(conversion.precision ? text.substr(0, *conversion.precision) : text);
}

std::string Convert(const Conversion& conversion, double number) {
  return NumberText(number, std::chars_format::fixed,
                    conversion.precision.value_or(kDefaultDecimals));
}

// Letters without a case of their own print the number in decimal. An integer under "f" goes
// through the overload for doubles and gets decimals; otherwise its precision is ignored.
std::string Convert(const Conversion& conversion, std::int64_t number) {
  switch (conversion.letter) {
    case 'c': return Repeat(static_cast<char>(number), 1);
    case 'X': return UpperText(NumberText(number, 16));
    case 'f': return Convert(conversion, static_cast<double>(number));
    default: return std::to_string(number);
  }
}

// Left alignment wins over zeros. Zeros go behind a minus sign: -5 under "%05d" is split into the
// sign and "5" filled to 4 places, giving "-0005".
std::string Justify(const Conversion& conversion, const std::string& text) {
  if (conversion.left) return PadText(text, conversion.width);
  if (!conversion.zeros) return PadLeft(text, conversion.width);
  if (text.starts_with('-')) return '-' + PadLeft(text.substr(1), conversion.width - 1, '0');
  return PadLeft(text, conversion.width, '0');
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  const FormatArgument* next = arguments.begin();
  while (!format.empty()) {
    const char c = format.front();
    format.remove_prefix(1);
    // For "%%" Take removes the second sign and the first is printed. When no conversion follows,
    // as in "50% of", the sign is printed and the text behind it is handled as usual.
    const auto conversion = c != '%' || Take(format, '%') ? std::nullopt : TakeConversion(format);
    if (!conversion) {
      text += c;
    } else if (next != arguments.end()) {
      const auto convert = [&](auto value) { return Convert(*conversion, value); };
      text += Justify(*conversion, std::visit(convert, (next++)->value));
    }
  }
  return text;
}

}  // namespace zarn::support
