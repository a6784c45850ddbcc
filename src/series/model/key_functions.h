// The functions that the radio's six keys can be given, as the text file lists them:
//
//   Name@code@marks
//
//   l, L   offered for LMR with 32, with 160 channels      B    allowed with banks
//   p, P   offered for PMR with 32, with 160 channels      F    allowed without banks
//   %n     has option n
#pragma once

#include <span>
#include <string>
#include <vector>

#include "radio/model/key_function.h"
#include "series/model/model.h"

namespace zarn::series {

// The first of the six codes whose functions have an option.
constexpr int kFirstOptionFunction = 29;

// Those of the lines that are offered for the model, in their order.
std::vector<radio::KeyFunction> OfferedKeyFunctions(std::span<const std::string> lines,
                                                    Model model);
// Whether the function goes with the image's choice of banks or one list.
bool SuitsBanks(const radio::KeyFunction& function, ConstMemory image);

}  // namespace zarn::series
