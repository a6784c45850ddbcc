/*
 * Plays a comma-separated list of number pairs, one after the other, and returns when the last
 * duration has passed.
 */
#include "screen/tones.h"

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::screen {
namespace {

constexpr int kLowestHertz = 19;

}  // namespace

void PlayToneSequence(platform::Console& console, platform::Clock& clock, std::string_view sequence,
                      ToneUnit unit) {
  if (unit == ToneUnit::kTicks) clock.WaitTicks(1);  // so that the first tone has its full length
  const auto numbers = support::Split(sequence, ',');
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    const int hertz = support::LeadingInteger(numbers[i]);
    const int duration = support::LeadingInteger(numbers[i + 1]);
    // The wait below comes in either case, so 0,2 starts no sound and lasts two units.
    if (hertz >= kLowestHertz) console.Sound(hertz);
    if (unit == ToneUnit::kTicks) {
      clock.WaitTicks(duration);
    } else {
      clock.Sleep(std::chrono::milliseconds(duration));
    }
  }
}

}  // namespace zarn::screen
