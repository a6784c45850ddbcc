#include "series/model/key_functions.h"

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::series {
namespace {

constexpr std::string_view kModelMarks = "lLpP";

KeyFunction ParseKeyFunction(std::string_view line) {
  KeyFunction function{.name = support::ChoiceText(line, 0),
                       .code = support::LeadingInteger(support::ChoiceText(line, 1)),
                       .marks = support::ChoiceText(line, 2)};
  if (const int mark = support::FindCharIndex(function.marks, '%'); mark >= 0) {
    function.option = support::LeadingInteger(function.marks.substr(mark + 1));
  }
  return function;
}

}  // namespace

bool KeyFunction::Suits(ConstMemory image) const {
  return support::Contains(marks, image.Get(kUnbanked) ? "F" : "B");
}

std::vector<KeyFunction> OfferedKeyFunctions(std::span<const std::string> lines, Model model) {
  std::vector<KeyFunction> functions;
  for (const std::string& line : lines) {
    const KeyFunction function = ParseKeyFunction(line);
    if (support::Contains(function.marks, kModelMarks.substr(model.Index(), 1))) {
      functions.push_back(function);
    }
  }
  return functions;
}

std::optional<int> FindKeyFunction(std::span<const KeyFunction> functions, int code) {
  for (int place = 0; place < support::Count(functions); ++place) {
    if (functions[place].code == code) return place;
  }
  return std::nullopt;
}

}  // namespace zarn::series
