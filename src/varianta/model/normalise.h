// Makes an image fit for the radio: what its model does not have is taken back from the initial
// image, and what follows from other settings is worked out again.
#pragma once

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

// The initial image is that of the image's own model. Normalising twice changes nothing more.
void NormaliseImage(Memory image, ConstMemory initial);

// Without banks, a scan list cannot keep to one.
void ClearPlaneFlag(Memory image, int list);

// Whether each block of the extended area has the image's version and adds up to 0.
bool ExtendedAreaIntact(ConstMemory image);

}  // namespace zarn::varianta
