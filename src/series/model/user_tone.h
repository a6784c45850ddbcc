// The squelch tone that channels call USER, in hertz: a clock, a prescaler and a divider.
#pragma once

#include "series/model/memory_map.h"

namespace zarn::series {

double ReadUserTone(ConstMemory image);
// Limited to 60 to 300 Hz.
void StoreUserTone(Memory image, double tone);

}  // namespace zarn::series
