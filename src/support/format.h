// A checked formatter for printf-style formats, safe with formats that come from a text file.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace zarn::support {

struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text)
      : value(std::string_view(text)) {}

  std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Knows %d %u %X %c %s %f and %%, the flags "-" and "0", a width, a precision and the size "l".
// An argument is written as what it is, whatever the letter claims; a missing one as nothing.
// Anything else behind a "%" is plain text.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace zarn::support
