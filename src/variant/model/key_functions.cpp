#include "variant/model/key_functions.h"

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::variant {
namespace {

constexpr int kSideKeys = 3;

}  // namespace

std::optional<std::vector<radio::KeyFunction>> ParseKeyFunctions(
    std::span<const std::string> lines) {
  if (lines.empty()) return std::nullopt;
  std::vector<radio::KeyFunction> functions;
  for (const std::string& line : lines) {
    const int at = support::FindCharIndex(line, '@');
    if (at < 0) return std::nullopt;
    radio::KeyFunction function{.name = line.substr(0, at), .marks = line.substr(at + 1)};
    function.code = support::LeadingInteger(function.marks);
    functions.push_back(function);
  }
  return functions;
}

bool KeyPlace::Allows(const radio::KeyFunction& function) const {
  if (function.HasMark("!") && (unbanked || !multi)) return false;
  if (function.HasMark("$") && !unbanked) return false;
  if (function.HasMark("#") && !hashMarkMet) return false;
  return !function.HasMark("&") || key < kSideKeys;
}

}  // namespace zarn::variant
