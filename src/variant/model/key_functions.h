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

#include "radio/model/key_function.h"

namespace zarn::variant {

// The first of the six codes whose functions have an option.
constexpr int kFirstOptionFunction = 24;

// Nothing when there is no line, or one without "@".
std::optional<std::vector<radio::KeyFunction>> ParseKeyFunctions(
    std::span<const std::string> lines);

// A key of a particular radio.
struct KeyPlace {
  int key = 0;
  bool multi = false;
  bool unbanked = false;
  bool hashMarkMet = true;

  bool Allows(const radio::KeyFunction& function) const;
};

}  // namespace zarn::variant
