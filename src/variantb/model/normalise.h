// The canonical form of an image: what its model cannot use has the initial image's value, and
// what the radio derives from other settings agrees with them.
#pragma once

#include "variantb/model/memory_map.h"

namespace zarn::variantb {

// `initial` is the initial image of the image's model.
void NormaliseImage(Memory image, ConstMemory initial);

// The image that the editor starts with: the initial one, with no channel in use.
MemoryImage NewImage(ConstMemory initial, Model model);

}  // namespace zarn::variantb
