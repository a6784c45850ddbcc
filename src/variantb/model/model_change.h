// Turning the data of one model into another's, keeping all that both have.
#pragma once

#include <span>

#include "variant/model/key_functions.h"
#include "variantb/model/memory_map.h"

namespace zarn::variantb {

// The initial image and the key functions are those of the new model.
void ChangeModel(Memory image, Model model, ConstMemory initial,
                 std::span<const radio::KeyFunction> keyFunctions);

}  // namespace zarn::variantb
