/*
 * Looks up marks in a key function's text and searches a list of key functions by code.
 */
#include "radio/model/key_function.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::radio {

bool KeyFunction::HasMark(std::string_view mark) const { return support::Contains(marks, mark); }

std::optional<int> KeyFunction::Option() const {
  const int mark = support::FindCharIndex(marks, '%');
  if (mark < 0) return std::nullopt;
  // Marks holding "%2" give 2; a "%" at the very end leaves an empty text to read.
  return support::LeadingInteger(marks.substr(mark + 1));
}

bool HasKeyFunction(std::span<const KeyFunction> functions, int code) {
  return std::ranges::find(functions, code, &KeyFunction::code) != functions.end();
}

}  // namespace zarn::radio
