// The user's own five-tone format: for each digit the tone that is sent, and the window in which
// it is accepted. All tones are in hertz, and are limited to the range of five-tone digits.
#pragma once

#include <optional>

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

// Nothing for a digit that has no tone.
std::optional<int> UserTone(ConstMemory image, int digit);
// Also sets the digit's window, around the tone that the radio can really make.
void StoreToneFrequency(Memory image, int digit, int tone);

// An edge is one of the two divider records of a window.
int WindowEdge(ConstMemory edge);
void StoreWindowEdge(Memory edge, double tone);

}  // namespace zarn::varianta
