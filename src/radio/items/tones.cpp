#include "radio/items/tones.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using support::Memory;

constexpr int kCallToneWidth = 7;
constexpr int kFiveToneWidth = 5;

int ToneOf(Memory record) { return RoundTone(DividerRecordToTone(record)); }

// Nothing also when the text is the tone that is shown, which would not always be stored alike.
std::optional<int> TypeFiveTone(const Cell& cell, int shown) {
  const auto typed = TypeIntoOnSpace(
      cell, {.width = kFiveToneWidth, .text = shown > 0 ? std::to_string(shown) : ""});
  const auto tone = support::ParseInteger(typed.value_or(""));
  if (!tone || (*tone == shown && !support::IsDigit(cell.key))) return std::nullopt;
  return support::Limit(*tone, kLowestFiveTone, kHighestFiveTone);
}

}  // namespace

std::string CallTone::operator()(const Cell& cell) const {
  const Memory bytes = cell.memory.Sub(word);
  const double stored = ToneWordToTone(bytes);
  const std::string shown = stored == 0 ? "" : support::Format("%5.1f", stored);
  const auto typed = TypeIntoOnSpace(
      cell, {kCallToneWidth, editor::CharClass::kDecimal, "", opensEmpty ? "" : shown});
  // The text that is shown would not always be stored as the same word.
  const auto tone = support::ParseReal(typed.value_or(""));
  if (tone && tone != support::ParseReal(shown)) {
    ToneToToneWord(bytes, std::clamp<double>(*tone, kLowestTwoTone, kHighestTwoTone));
  }
  return shown.empty() ? std::string(kUnsetTone) : shown;
}

std::string UserTone::operator()(const Cell& cell) const {
  const Memory word = cell.image.Sub(words[cell.row]);
  const int shown = RoundTone(codec.toneOfWord(word));
  if (const auto tone = TypeFiveTone(cell, shown)) {
    codec.storeWord(word, *tone);
    FitDecodeWindow(cell.image.Sub(windows[cell.row]), RoundTone(codec.toneOfWord(word)),
                    codec.storeEdge);
  }
  return shown == 0 ? std::string(codec.unsetText)
                    : support::FormatNumberRight(shown, kFiveToneWidth);
}

std::string WindowEdge::operator()(const Cell& cell) const {
  const Memory window = cell.image.Sub(windows[cell.row]);
  const Memory edge = window.Sub(upper ? kUpperDivider : kLowerDivider);
  if (const auto tone = TypeFiveTone(cell, ToneOf(edge))) {
    if (fitted) {
      FitToneFrequency(edge, *tone);
    } else {
      ToneToDividerRecord(edge, *tone);
    }
  }
  const bool reversed = upper && ToneOf(window.Sub(kLowerDivider)) > ToneOf(edge);
  return support::FormatNumberRight(ToneOf(edge), kFiveToneWidth) + (reversed ? "*" : "");
}

}  // namespace zarn::radio
