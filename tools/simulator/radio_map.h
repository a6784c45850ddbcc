// The kinds and models of radio, and what each keeps where in its memory.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "support/memory.h"

namespace zarn::simulator {

// The variant model comes with two memory layouts, one for each edition of its editor.
enum class RadioKind { kSeries, kVariantA, kVariantB };

struct RadioModel {
  bool pmr = false;
  bool large = false;         // 160 channels in the series, Multi in the variant model
  bool extendedText = false;  // only in kVariantA
  bool operator==(const RadioModel&) const = default;
};

struct RadioMap {
  std::string_view modelCode;
  std::string_view version;
  int size;
  support::Bit pmr;
  support::Bit large;
  std::optional<support::Bit> extendedText;
  support::Block comment;
};

const RadioMap& MapOf(RadioKind kind);

// The parts of the memory that the model has, in rising order.
std::vector<support::Block> RangesOf(RadioKind kind, RadioModel model);

constexpr support::Block kExtendedTextArea{0x1000, 0x800};

}  // namespace zarn::simulator
