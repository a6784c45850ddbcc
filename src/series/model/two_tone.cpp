#include "series/model/two_tone.h"

#include <cmath>
#include <limits>

#include "radio/model/tone_divider.h"

namespace zarn::series {
namespace {

constexpr Block kPairA{.byte = 0, .size = 4};
constexpr Block kPairB{.byte = 4, .size = 4};
constexpr support::Word kLowerWord{radio::kLowerDivider.byte};
constexpr support::Word kUpperWord{radio::kUpperDivider.byte};

constexpr int kLowest = 10 * radio::kLowestTwoTone;
constexpr int kHighest = 10 * radio::kHighestTwoTone;
// A fit to either end of the range may land this far outside it.
constexpr int kFitError = 50;
constexpr int kSearchReach = 30;
constexpr int kSearchStep = 2;

// Unscaled divider records, read as numbers, between which either clock will do.
constexpr int kLowestMiddleWord = 2835;
constexpr int kHighestMiddleWord = 6918;

enum class Pitch { kLow, kMiddle, kHigh };

struct Window {
  double lower = 0;
  double upper = 0;
};

bool InRange(int tenths) { return tenths >= kLowest - kFitError && tenths <= kHighest + kFitError; }

int ReadTone(ConstMemory pair) { return radio::RoundTone(10 * radio::DividerPairToTone(pair)); }

void StoreWindow(Memory pair, Window window, bool scaled) {
  radio::ToneToDividerRecord(pair.Sub(radio::kLowerDivider), window.lower, scaled);
  radio::ToneToDividerRecord(pair.Sub(radio::kUpperDivider), window.upper, scaled);
  pair.Sub(radio::kUpperDivider).Set(radio::kDividerScaled, false);
}

// Slides the window upwards for as long as its middle comes no further from the tone, and leaves
// the best one stored, unscaled.
Window FitWindow(Memory pair, int tenths) {
  const double tone = support::Limit(tenths, kLowest, kHighest) / 10.0;
  Window best;
  double bestError = std::numeric_limits<double>::max();
  for (int offset = -kSearchReach; offset <= kSearchReach; offset += kSearchStep) {
    const Window window{tone * 0.97 + offset / 10.0, tone * 1.03 + offset / 10.0};
    StoreWindow(pair, window, false);
    const double error = std::abs(radio::DividerPairToTone(pair) - tone);
    if (error > bestError) break;
    bestError = error;
    best = window;
  }
  StoreWindow(pair, best, false);
  return best;
}

Pitch PitchOf(ConstMemory pair) {
  const int lower = pair.Get(kLowerWord);
  const int upper = pair.Get(kUpperWord);
  if (std::min(lower, upper) < kLowestMiddleWord) return Pitch::kLow;
  return std::max(lower, upper) > kHighestMiddleWord ? Pitch::kHigh : Pitch::kMiddle;
}

// A middle tone takes the clock that the other tone needs.
bool NeedsHalfClock(Pitch own, Pitch other) {
  return (own == Pitch::kMiddle ? other : own) == Pitch::kLow;
}

}  // namespace

TwoTones ReadTwoTones(ConstMemory pairs) {
  return {ReadTone(pairs.Sub(kPairA)), ReadTone(pairs.Sub(kPairB))};
}

void StoreTwoTones(Memory pairs, TwoTones tones) {
  if (tones == ReadTwoTones(pairs) && InRange(tones.a) && InRange(tones.b)) return;
  const Memory a = pairs.Sub(kPairA);
  const Memory b = pairs.Sub(kPairB);
  const Window windowA = FitWindow(a, tones.a);
  const Window windowB = FitWindow(b, tones.b);
  const Pitch pitchA = PitchOf(a);
  const Pitch pitchB = PitchOf(b);
  StoreWindow(a, windowA, NeedsHalfClock(pitchA, pitchB));
  StoreWindow(b, windowB, NeedsHalfClock(pitchB, pitchA));
}

}  // namespace zarn::series
