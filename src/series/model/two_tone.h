// The two tones of a call that an LMR radio answers, each stored as a divider pair.
#pragma once

#include "series/model/memory_map.h"

namespace zarn::series {

// In tenths of a hertz.
struct TwoTones {
  int a = 0;
  int b = 0;
  bool operator==(const TwoTones&) const = default;
};

TwoTones ReadTwoTones(ConstMemory pairs);
// Stores windows of 3 % around the tones, which are limited to 250 to 3300 Hz. A fit only comes
// near its tone, so tones that are stored already are left alone: they would drift.
void StoreTwoTones(Memory pairs, TwoTones tones);

}  // namespace zarn::series
