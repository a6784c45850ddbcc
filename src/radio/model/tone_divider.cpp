/*
 * Computes the divider values that stand for a tone, and the tone that stored dividers really
 * give. Because dividers are whole numbers, a stored tone is seldom exact, so the fitting
 * functions store a candidate, read it back and compare. FindToneDivider searches close by,
 * ConvertToneRecord uses it to move a record between references, and FitToneFrequency looks for a
 * tone that survives both moves. FitDecodeWindow applies such a store function to the two edges of
 * a window. Tone words use a separate formula.
 */
#include "radio/model/tone_divider.h"

#include <cmath>
#include <limits>

namespace zarn::radio {
namespace {

using support::ConstMemory;
using support::Memory;

constexpr support::Bits kMultiplier{.byte = 0, .low = 0, .width = 7};
constexpr support::Byte kCount{1};
constexpr int kFullCount = 511;
constexpr double kClock = 28000;
constexpr double kAlternateFactor = 35.0 / 48;

constexpr int kSearchReach = 3;  // hertz to either side
constexpr int kFitReach = 49;
constexpr int kWindowReach = 20;

// A tone word divides its clock by 512 x coarse + 4 x fine.
constexpr double kWordClock = 6800000;
constexpr support::Byte kCoarse{0};
constexpr support::Byte kFine{1};
constexpr int kCoarseWeight = 512;
constexpr int kFineWeight = 4;

// The factor multiplies the tone on storing and divides it on reading, so the same unscaled record
// means a tone 48/35 times as high on the alternate reference.
double Factor(bool scaled, Reference reference) {
  return !scaled && reference == Reference::kAlternate ? kAlternateFactor : 1;
}

double Clock(bool scaled) { return scaled ? kClock / 2 : kClock; }

// Leaves the candidate in the record whether or not it is stable, after a trip from primary to
// alternate and back. The tone must read the same, in whole hertz, before and after the trip, and
// must equal the one asked for.
bool StoreIfStable(Memory record, double tone) {
  FindToneDivider(record, tone, Reference::kPrimary);
  const int before = RoundTone(DividerRecordToTone(record));
  ConvertToneRecord(record, Reference::kPrimary);
  const int after = RoundTone(ConvertToneRecord(record, Reference::kAlternate));
  return before == RoundTone(tone) && after == before;
}

// Walks outwards from the edge of a window until the stored tone lies on it or beyond.
void FitEdge(Memory record, double edge, int outwards, StoreEdge store) {
  // Starts one hertz inside the edge, since storing may itself shift the tone outwards.
  // Multiplying by the direction lets one test serve both edges: for an upper edge of 1020 it
  // tries 1019 to 1039.
  for (int tone = static_cast<int>(edge - outwards); (tone - edge) * outwards < kWindowReach;
       tone += outwards) {
    store(record, support::Limit(tone, kLowestFiveTone, kHighestFiveTone));
    if ((RoundTone(DividerRecordToTone(record)) - edge) * outwards >= 0) return;
  }
}

}  // namespace

void ToneToDividerRecord(Memory record, double tone, bool scaled, Reference reference) {
  const double factor = Factor(scaled, reference);
  const double perHertz = kFullCount / Clock(scaled);
  // Rounding down keeps the division at or below 511. From a multiplier of 1 on it also stays
  // above 255.5, so the count fits its byte.
  const int multiplier = tone > 0 ? static_cast<int>(tone * perHertz * factor) : 0;
  const double division = multiplier > 0 ? multiplier * Clock(scaled) / (tone * factor) : 0;
  record.Set(kMultiplier, multiplier);
  record.Set(kDividerScaled, scaled);
  // Adding 0.5 rounds to the nearest count. For 1000 Hz the multiplier is 18 and the division 504,
  // so the count is 7, and 18 x 28000 / 504 reads back as 1000.
  record.Set(kCount, static_cast<int>(kFullCount + 0.5 - division));
}

double DividerRecordToTone(ConstMemory record, bool scaled, Reference reference) {
  return record.Get(kMultiplier) * Clock(scaled) / (kFullCount - record.Get(kCount)) /
         Factor(scaled, reference);
}

double DividerPairToTone(ConstMemory pair) {
  const bool scaled = pair.Get(kDividerScaled);
  const double lower = DividerRecordToTone(pair.Sub(kLowerDivider), scaled);
  const double upper = DividerRecordToTone(pair.Sub(kUpperDivider), scaled);
  return (lower + upper) / 2;
}

int FindToneDivider(Memory record, double tone, Reference reference) {
  int best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  const int last = static_cast<int>(tone + kSearchReach);
  // Neighbours are tried because rounding can bring one of them nearer to the tone than the tone's
  // own record. On a tie the lower candidate stays.
  for (int candidate = static_cast<int>(tone - kSearchReach); candidate <= last; ++candidate) {
    ToneToDividerRecord(record, candidate, false, reference);
    const double distance = std::abs(DividerRecordToTone(record, false, reference) - tone);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  // The search used the record as its scratch space and left the last candidate there, so the best
  // one is stored again.
  ToneToDividerRecord(record, best, false, reference);
  return best;
}

double ConvertToneRecord(Memory record, Reference from) {
  const Reference to = from == Reference::kPrimary ? Reference::kAlternate : Reference::kPrimary;
  // The old tone is read as an argument, before the search overwrites the record.
  FindToneDivider(record, DividerRecordToTone(record, false, from), to);
  return DividerRecordToTone(record, false, to);
}

void FitToneFrequency(Memory record, double tone) {
  if (StoreIfStable(record, tone)) return;
  for (int offset = 1; offset <= kFitReach; ++offset) {
    // Moves away one hertz at a time, trying the higher tone first, and stops at the first stable
    // one, which is thus the nearest.
    if (StoreIfStable(record, tone + offset) || StoreIfStable(record, tone - offset)) return;
  }
}

void FitDecodeWindow(Memory pair, int tone, StoreEdge store) {
  FitEdge(pair.Sub(kLowerDivider), 0.98 * tone, -1, store);
  FitEdge(pair.Sub(kUpperDivider), 1.02 * tone, +1, store);
}

double ToneWordToTone(ConstMemory word) {
  const int divisor = word.Get(kCoarse) * kCoarseWeight + word.Get(kFine) * kFineWeight;
  return divisor == 0 ? 0 : kWordClock / divisor;
}

// For 1000 Hz the divisor is 6800: coarse 13 covers 6656, and fine 36 covers the other 144. Fine
// may round up to 128, which still adds up correctly because 128 x 4 is one coarse unit. The tone
// must not be 0, as the clock is divided by it.
void ToneToToneWord(Memory word, double tone) {
  const double divisor = kWordClock / tone;
  const int coarse = static_cast<int>(divisor / kCoarseWeight);
  word.Set(kCoarse, coarse);
  word.Set(kFine, static_cast<int>((divisor - coarse * kCoarseWeight) / kFineWeight + 0.5));
}

}  // namespace zarn::radio
