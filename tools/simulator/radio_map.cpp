/*
 * Holds the fixed layouts of the three kinds of radio. MapOf gives the places that a kind has
 * whatever its model, while RangesOf puts together the parts of memory that a given model sends
 * when read.
 */
#include "simulator/radio_map.h"

namespace zarn::simulator {
namespace {

using support::Bit;
using support::Block;

constexpr RadioMap kSeries{.modelCode = "1705",
                           .version = "0200",
                           .size = 0x1F00,
                           .pmr = {0x51, 3},
                           .large = {0x51, 4},
                           .comment = {0x80, 32}};
constexpr RadioMap kVariantA{.modelCode = "1327",
                             .version = "0100",
                             .size = 0x1800,
                             .pmr = {0x03, 6},
                             .large = {0x03, 5},
                             .extendedText = Bit{0x03, 4},
                             .comment = {0x20, 16}};
constexpr RadioMap kVariantB{.modelCode = "1327",
                             .version = "0300",
                             .size = 0x1000,
                             .pmr = {0x51, 3},
                             .large = {0x51, 4},
                             .comment = {0x80, 32}};

constexpr Block kBase{0x000, 0x800};
// Starts at 0x1000, not where the base ends: 0x800 to 0xFFF belongs to the image but is not sent.
// It ends at 0x1F00, the size of the image.
constexpr Block kSeriesExtension{0x1000, 0xF00};
constexpr Block kVariantBExtension{0x800, 0x800};
constexpr Block kVariantABase{0x000, 0x400};
constexpr Block kVariantALmrExtension{0x400, 0x400};
constexpr Block kVariantAPmrExtension{0x400, 0x800};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const RadioMap& MapOf(RadioKind kind) {
  if (kind == RadioKind::kSeries) return kSeries;
  return kind == RadioKind::kVariantA ? kVariantA : kVariantB;
}

// A large PMR radio of variant A with extended text gets 0x000 to 0x3FF, 0x400 to 0xBFF and 0x1000
// to 0x17FF. The text area does not depend on the size of the model.
std::vector<Block> RangesOf(RadioKind kind, RadioModel model) {
  std::vector<Block> ranges;
  if (kind == RadioKind::kVariantA) {
    ranges.push_back(kVariantABase);
    if (model.large) ranges.push_back(model.pmr ? kVariantAPmrExtension : kVariantALmrExtension);
    if (model.extendedText) ranges.push_back(kExtendedTextArea);
  } else {
    ranges.push_back(kBase);
    if (model.large) {
      ranges.push_back(kind == RadioKind::kSeries ? kSeriesExtension : kVariantBExtension);
    }
  }
  return ranges;
}

}  // namespace zarn::simulator
