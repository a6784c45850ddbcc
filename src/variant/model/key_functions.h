// The functions that the radio's seven keys can be given, as the text file lists them:
//
//   Name@code marks
//
//   !   needs a Multi radio with banks       &   only on the first three keys
//   $   needs a list without banks           #   needs what the edition says
//   %n  has option n
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarn::variant {

// The first of the six codes whose functions have an option.
constexpr int kFirstOptionFunction = 24;

struct KeyFunction {
  std::string name;
  int code = 0;
  std::string marks;
  std::optional<int> option;
};

// Nothing when there is no line, or one without "@".
std::optional<std::vector<KeyFunction>> ParseKeyFunctions(std::span<const std::string> lines);
// The place of the function in the list.
std::optional<int> FindKeyFunction(std::span<const KeyFunction> functions, int code);

// A key of a particular radio.
struct KeyPlace {
  int key = 0;
  bool multi = false;
  bool unbanked = false;
  bool hashMarkMet = true;

  bool Allows(const KeyFunction& function) const;
};

}  // namespace zarn::variant
