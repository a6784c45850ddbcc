/*
 * Reads key function lines and keeps those marked for the model; the choice of banks is a separate
 * test, so a change of banks needs no new list.
 */
#include "series/model/key_functions.h"

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::series {
namespace {

// Indexed by Model::Index, so the order must match it: a PMR radio with 160 channels has index 3
// and takes P.
constexpr std::string_view kModelMarks = "lLpP";

// A line such as Scan@12@lB gives the name Scan, code 12 and marks lB.
radio::KeyFunction ParseKeyFunction(std::string_view line) {
  return {.name = support::ChoiceText(line, 0),
          .code = support::LeadingInteger(support::ChoiceText(line, 1)),
          .marks = support::ChoiceText(line, 2)};
}

}  // namespace

bool SuitsBanks(const radio::KeyFunction& function, ConstMemory image) {
  return function.HasMark(image.Get(kUnbanked) ? "F" : "B");
}

std::vector<radio::KeyFunction> OfferedKeyFunctions(std::span<const std::string> lines,
                                                    Model model) {
  std::vector<radio::KeyFunction> functions;
  for (const std::string& line : lines) {
    const radio::KeyFunction function = ParseKeyFunction(line);
    if (function.HasMark(kModelMarks.substr(model.Index(), 1))) {
      functions.push_back(function);
    }
  }
  return functions;
}

}  // namespace zarn::series
