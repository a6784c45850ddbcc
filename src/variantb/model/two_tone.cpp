/*
 * Keeps the sent call as a short digit code and each tone as a window between two dividers. A tone
 * is fitted by storing trial windows and reading back the pitch they give. StoreTwoTone fits a
 * code's two tones in turn, because the scale of one can force a new fit of the other.
 */
#include "variantb/model/two_tone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "radio/model/digits.h"
#include "radio/model/tone_divider.h"

namespace zarn::variantb {
namespace {

constexpr int kFirstToneDigit = 0;
constexpr int kSecondToneDigit = 1;

constexpr double kLowerEdge = 0.97;
constexpr double kUpperEdge = 1.03;
constexpr double kLowestEdge = kLowerEdge * radio::kLowestTwoTone;
constexpr double kHighestEdge = kUpperEdge * radio::kHighestTwoTone;
constexpr double kLowestUnscaledEdge = 625;
constexpr double kHighestScaledEdge = 1500;

// The search for a window's middle covers 3 Hz to either side.
constexpr double kSearchStep = 0.2;
constexpr int kSearchSteps = 15;

bool StoreWindow(Memory pair, ScaleRule rule, double middle) {
  const double lower = std::clamp(kLowerEdge * middle, kLowestEdge, kHighestEdge);
  const double upper = std::clamp(kUpperEdge * middle, kLowestEdge, kHighestEdge);
  // Clamps aside, low tones are scaled up to a middle of about 644 Hz (0.97 * 644 is just under
  // 625), and the wider rule goes up to about 1456 Hz.
  const bool scaled =
      rule == ScaleRule::kLowTones ? lower < kLowestUnscaledEdge : upper <= kHighestScaledEdge;
  radio::ToneToDividerRecord(pair.Sub(radio::kLowerDivider), lower, scaled);
  radio::ToneToDividerRecord(pair.Sub(radio::kUpperDivider), upper, scaled);
  pair.Sub(radio::kUpperDivider).Set(radio::kDividerScaled, false);
  return scaled;
}

ScaleRule RuleToMatch(bool scaled) {
  return scaled ? ScaleRule::kWherePossible : ScaleRule::kLowTones;
}

}  // namespace

bool SendsSingleTone(ConstMemory image) {
  return image.Sub(kTxComRecords[0]).GetNibble(1) == radio::kEndOfCode;
}

// One tone stores 0, end, end and two store 0, 1, end, so SendsSingleTone needs only the second
// nibble.
void SetSingleTone(Memory image, bool single) {
  const Memory code = image.Sub(kTxComRecords[0]);
  code.SetNibble(0, kFirstToneDigit);
  code.SetNibble(1, single ? radio::kEndOfCode : kSecondToneDigit);
  code.SetNibble(2, radio::kEndOfCode);
}

bool FitToneWindow(Memory pair, ScaleRule rule, double tone) {
  const double wanted = std::clamp<double>(tone, radio::kLowestTwoTone, radio::kHighestTwoTone);
  double best = wanted;
  double bestDistance = std::numeric_limits<double>::max();
  // For 1000 Hz the middles run from 997 to 1003. Each trial overwrites the pair, so the best must
  // be stored again at the end; of equal distances the lowest middle wins.
  for (int step = -kSearchSteps; step <= kSearchSteps; ++step) {
    const double middle = wanted + step * kSearchStep;
    StoreWindow(pair, rule, middle);
    const double distance = std::abs(radio::DividerPairToTone(pair) - wanted);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = middle;
    }
  }
  return StoreWindow(pair, rule, best);
}

void StoreTwoTone(Memory image, int code, int place, double tone) {
  const Memory pair = image.Sub(TwoTonePairAt(code, place));
  const Memory partner = image.Sub(TwoTonePairAt(code, 1 - place));
  const bool scaled = FitToneWindow(pair, ScaleRule::kLowTones, tone);
  if (scaled == partner.Get(radio::kDividerScaled)) return;

  // The partner's pitch is read before its pair is overwritten. A new 600 Hz tone is scaled, so a
  // 1000 Hz partner becomes scaled too; one of 1600 Hz cannot, and the scales stay mixed.
  const bool partnerScaled =
      FitToneWindow(partner, RuleToMatch(scaled), radio::DividerPairToTone(partner));
  FitToneWindow(pair, RuleToMatch(partnerScaled), tone);
}

}  // namespace zarn::variantb
