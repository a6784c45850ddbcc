// Tone sequences on the speaker.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/console.h"

namespace zarn::screen {

enum class ToneUnit { kTicks, kMilliseconds };

// "900,3,0,2,440,3": pairs of a frequency in hertz and a duration. A frequency too low to sound
// makes a pause, and one without a duration is left out.
void PlayToneSequence(platform::Console& console, platform::Clock& clock, std::string_view sequence,
                      ToneUnit unit);

}  // namespace zarn::screen
