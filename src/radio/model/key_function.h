// A function that a radio's key can be given, as a line of the text file describes it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarn::radio {

struct KeyFunction {
  std::string name;
  int code = 0;
  std::string marks;

  bool HasMark(std::string_view mark) const;
  // The number behind the mark "%".
  std::optional<int> Option() const;
};

bool HasKeyFunction(std::span<const KeyFunction> functions, int code);

}  // namespace zarn::radio
