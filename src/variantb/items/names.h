// The names of channels, codes and lists. Each has a flag, without which it counts as blank.
#pragma once

#include <string>

#include "variant/items/cell.h"
#include "variantb/model/memory_map.h"

namespace zarn::variantb {

// As markup.
std::string NameText(ConstMemory image, Block name, bool shown);

// The name lies in the image, and its flag in Cell::memory.
std::string EditName(const editor::Cell& cell, Block name, Bit shown);
// The row's name in a table of names.
variant::Action NameOfRow(Table names, Bit shown);

}  // namespace zarn::variantb
