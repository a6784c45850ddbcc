#include "variant/items/keys.h"

#include <array>

#include "radio/items/setting_editors.h"

namespace zarn::variant {
namespace {

// The first three keys are stored backwards.
constexpr std::array<int, kKeySlots.size> kSlotOfKey{2, 1, 0, 3, 4, 5, 6};

}  // namespace

std::vector<radio::KeyFunction> KeyFunctionsOf(const editor::TextFile& texts, Model model) {
  auto functions = ParseKeyFunctions(texts.Lines(model.pmr ? "MkeyP" : "MkeyL"));
  if (!functions) texts.Refuse("Illegal text format: f_kass.");
  return *std::move(functions);
}

std::string EditKey(const Cell& cell, const std::vector<radio::KeyFunction>& functions,
                    bool hashMarkMet) {
  const support::Byte slot = kKeySlots[kSlotOfKey.at(cell.row)];
  if (!radio::HasKeyFunction(functions, cell.image.Get(slot))) cell.image.Set(slot, 0);

  const KeyPlace key{cell.row, cell.model.multi, cell.image.Get(kUnbanked), hashMarkMet};
  std::vector<radio::KeyChoice> choices;
  choices.reserve(functions.size());
  for (const radio::KeyFunction& function : functions) {
    choices.push_back({function.name, function.code, function.Option(), key.Allows(function)});
  }
  return radio::EditKeyFunction(cell, slot, choices, "Mkerr");
}

}  // namespace zarn::variant
