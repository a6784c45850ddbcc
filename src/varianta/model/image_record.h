// An image with the version that its files and transfers carry.
#pragma once

#include <string>

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

struct ImageRecord {
  // Two digits for the radio's version, then the model flags in hexadecimal.
  std::string version = "0000";
  MemoryImage memory{};
};

}  // namespace zarn::varianta
