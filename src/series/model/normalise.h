// Bringing an image into a state that the radio accepts.
#pragma once

#include <span>
#include <string>

#include "series/model/model.h"

namespace zarn::series {

// Makes the summaries agree with the tables, takes the bits that no cell shows from the initial
// image, and removes what the model cannot have. A second call changes nothing.
void NormaliseImage(const Radio& radio, std::span<const std::string> keyFunctionLines);

}  // namespace zarn::series
