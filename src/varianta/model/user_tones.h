// How this radio stores the user's own five-tone format: for each digit the code of the tone that
// is sent, and the two edges of the window in which it is accepted. All tones are in hertz.
#pragma once

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

// An unset code, all zero, gives the tone 0.
double ToneOfCode(ConstMemory code);
void StoreToneFrequency(Memory code, double tone);

// An edge is a divider record for the one clock that this radio has, so it needs no fitting.
void StoreWindowEdge(Memory edge, double tone);

}  // namespace zarn::varianta
