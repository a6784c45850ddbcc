/*
 * Converts the user tone between hertz and its prescaler and divider bytes, choosing the fastest
 * clock whose divider fits in a byte.
 */
#include "series/model/user_tone.h"

#include <algorithm>

namespace zarn::series {
namespace {

constexpr Byte kDivider{0x136};  // less one
constexpr Byte kPrescaler{0x137};
constexpr int kLargestDivider = 255;
constexpr int kFinestPrescaler = 2;

constexpr double kLowestTone = 60;
constexpr double kHighestTone = 300;

double ClockBehind(int prescaler) { return 3400000.0 / (256 >> prescaler); }

}  // namespace

double ReadUserTone(ConstMemory image) {
  const int prescaler = std::min(image.Get(kPrescaler), kFinestPrescaler);
  return ClockBehind(prescaler) / (std::max(image.Get(kDivider), 1) + 1);
}

void StoreUserTone(Memory image, double tone) {
  const auto dividerFor = [hertz = std::clamp(tone, kLowestTone, kHighestTone)](int prescaler) {
    // Taking off 0.5 before the cut rounds the divider and makes it one less, as it is stored.
    return static_cast<int>(ClockBehind(prescaler) / hertz - 0.5);
  };
  // For 100 Hz, prescalers 2, 1 and 0 give 530, 265 and 132, so 0 is taken; even 60 Hz then gives
  // 220, which ends the loop.
  int prescaler = kFinestPrescaler;
  while (dividerFor(prescaler) > kLargestDivider) --prescaler;
  image.Set(kDivider, dividerFor(prescaler));
  image.Set(kPrescaler, prescaler);
}

}  // namespace zarn::series
