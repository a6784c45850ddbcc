#include "variant/model/key_functions.h"

#include "support/arithmetic.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::variant {
namespace {

constexpr int kSideKeys = 3;

}  // namespace

std::optional<std::vector<KeyFunction>> ParseKeyFunctions(std::span<const std::string> lines) {
  if (lines.empty()) return std::nullopt;
  std::vector<KeyFunction> functions;
  for (const std::string& line : lines) {
    const int at = support::FindCharIndex(line, '@');
    if (at < 0) return std::nullopt;
    KeyFunction function{.name = line.substr(0, at), .marks = line.substr(at + 1)};
    function.code = support::LeadingInteger(function.marks);
    if (const int mark = support::FindCharIndex(function.marks, '%'); mark >= 0) {
      function.option = support::LeadingInteger(function.marks.substr(mark + 1));
    }
    functions.push_back(function);
  }
  return functions;
}

std::optional<int> FindKeyFunction(std::span<const KeyFunction> functions, int code) {
  for (int place = 0; place < support::Count(functions); ++place) {
    if (functions[place].code == code) return place;
  }
  return std::nullopt;
}

bool KeyPlace::Allows(const KeyFunction& function) const {
  const auto has = [&](std::string_view mark) { return support::Contains(function.marks, mark); };
  if (has("!") && (unbanked || !multi)) return false;
  if (has("$") && !unbanked) return false;
  if (has("#") && !hashMarkMet) return false;
  return !has("&") || key < kSideKeys;
}

}  // namespace zarn::variant
