// The two-tone calls of an LMR radio. All tones are in hertz.
#pragma once

#include "variantb/model/memory_map.h"

namespace zarn::variantb {

// Whether the call that the radio sends is one long tone rather than two.
bool SendsSingleTone(ConstMemory image);
void SetSingleTone(Memory image, bool single);

// Which tones get a scaled divider, with its finer steps: only those that need it, or all that fit.
enum class ScaleRule { kLowTones, kWherePossible };

// Stores the window of 3 % to either side whose middle comes nearest; true if it is scaled.
bool FitToneWindow(Memory pair, ScaleRule rule, double tone);

// The divider pair of a code's first (0) or second (1) tone.
constexpr Block TwoTonePairAt(int code, int place) { return kDividerPairs[2 * code + place]; }
// Stores one tone of a code, and brings both to the same scale as far as their pitches allow.
void StoreTwoTone(Memory image, int code, int place, double tone);

}  // namespace zarn::variantb
