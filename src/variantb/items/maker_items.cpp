#include "radio/items/codes.h"
#include "radio/items/value_editors.h"
#include "support/decimal.h"
#include "variantb/items/items.h"

namespace zarn::variantb {
namespace {

using radio::BitChoice;
using radio::ByteNumber;
using radio::RealValue;

constexpr int kMakerStepOffset = 11;
constexpr int kMakerStepWidth = 3;

// A typed number outside the range is ignored.
std::string EditMakerStep(const Cell& cell) {
  const int step = cell.image.Get(kMakerStep);
  if (const int direction = editor::StepOf(cell.key); direction != 0) {
    cell.image.Set(kMakerStep, support::Wrap(step - 1 + direction, kMakerSteps) + 1);
  }
  const int shown = step + kMakerStepOffset;
  const auto typed = TypeInto(cell, {.width = kMakerStepWidth, .text = std::to_string(shown)});
  const int entered = support::ParseInteger(typed.value_or("")).value_or(0) - kMakerStepOffset;
  if (entered >= 1 && entered <= kMakerSteps) cell.image.Set(kMakerStep, entered);
  return support::FormatNumberRight(shown, kMakerStepWidth);
}

}  // namespace

variant::Items MakerItems() {
  return {
      {150, 10, BitChoice{"m_ofon", Bit{0x010, 7}}},
      {151, 10, RealValue{{0x022}, 1000}},
      {152, 10, RealValue{{0x020}, 1000}},
      {153, 10, RealValue{{0x021}, 1000}},
      {154, 10},
      {155, 10, BitChoice{"m_+-", Bit{0x010, 6}}},
      {156, 10, BitChoice{"m_+-", Bit{0x010, 5}}},
      {157, 10, EditMakerStep},
      {158, 10, ByteNumber{{0x017}}},
      {159, 10, ByteNumber{{0x016}}},
      {160, 10, ByteNumber{{0x015}}},
      {161, 10},
      {162, 10, RealValue{{0x029}, 100}},
      {163, 10, RealValue{{0x02A}, 100}, "162"},
      {{164, 2}, 10},

      {167, 10, radio::SignedFrequency{{0x012, 3}, radio::FrequencyReading::kLeadingNumber}},
      {168, 10, BitChoice{"m_pllref", Bit{0x010, 2}}},
      {169, 10, RealValue{{0x023}, 1000}},
      {170, 10, RealValue{{0x024}, 1000}},
      {171, 10, radio::HexCode{{0x00D, 3}}},
      {172, 10},
      {173, 10, RealValue{{0x025}, 1000}},
      {174, 10, RealValue{{0x026}, 1000}},
      {{175, 7}, 10},
      {182, 10, BitChoice{"m_ie", kExtendedItems}},
  };
}

}  // namespace zarn::variantb
