/*
 * Converts tones in hertz to stored divider values and back, with one clock of 1008000 for the
 * codes.
 */
#include "varianta/model/user_tones.h"

#include "radio/model/tone_divider.h"

namespace zarn::varianta {
namespace {

// A tone's code divides this clock.
constexpr double kEncoderClock = 4032000.0 / 4;
constexpr Word kDivisor{0};

}  // namespace

// Zero is tested before the division; a code of 1008 gives 1000 Hz.
double ToneOfCode(ConstMemory code) {
  return code.Get(kDivisor) == 0 ? 0 : kEncoderClock / code.Get(kDivisor);
}

void StoreToneFrequency(Memory code, double tone) {
  code.Set(kDivisor, radio::RoundTone(kEncoderClock / tone));
}

void StoreWindowEdge(Memory edge, double tone) { radio::ToneToDividerRecord(edge, tone); }

}  // namespace zarn::varianta
