#include "varianta/model/user_tones.h"

#include <algorithm>

#include "radio/model/tone_divider.h"

namespace zarn::varianta {
namespace {

// A tone's code divides this clock.
constexpr double kEncoderClock = 4032000.0 / 4;
constexpr Word kCode{0};

double LimitTone(double tone) {
  return std::clamp<double>(tone, radio::kLowestFiveTone, radio::kHighestFiveTone);
}

}  // namespace

std::optional<int> UserTone(ConstMemory image, int digit) {
  const int code = image.Sub(kUserToneCodes[digit]).Get(kCode);
  if (code == 0) return std::nullopt;
  return radio::RoundTone(kEncoderClock / code);
}

void StoreToneFrequency(Memory image, int digit, int tone) {
  image.Sub(kUserToneCodes[digit]).Set(kCode, radio::RoundTone(kEncoderClock / LimitTone(tone)));
  radio::FitDecodeWindow(image.Sub(kUserToneWindows[digit]), *UserTone(image, digit),
                         StoreWindowEdge);
}

int WindowEdge(ConstMemory edge) { return radio::RoundTone(radio::DividerRecordToTone(edge)); }

void StoreWindowEdge(Memory edge, double tone) {
  radio::ToneToDividerRecord(edge, LimitTone(tone));
}

}  // namespace zarn::varianta
