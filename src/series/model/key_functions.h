// The functions that the radio's six keys can be given, as the text file lists them:
//
//   Name@code@marks
//
//   l, L   offered for LMR with 32, with 160 channels      B    allowed with banks
//   p, P   offered for PMR with 32, with 160 channels      F    allowed without banks
//   %n     has option n
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "series/model/model.h"

namespace zarn::series {

// The first of the six codes whose functions have an option.
constexpr int kFirstOptionFunction = 29;

struct KeyFunction {
  std::string name;
  int code = 0;
  std::string marks;
  std::optional<int> option;

  // Whether it goes with the image's choice of banks or one list.
  bool Suits(ConstMemory image) const;
};

// Those of the lines that are offered for the model, in their order.
std::vector<KeyFunction> OfferedKeyFunctions(std::span<const std::string> lines, Model model);
// The place of the function in the list.
std::optional<int> FindKeyFunction(std::span<const KeyFunction> functions, int code);

}  // namespace zarn::series
