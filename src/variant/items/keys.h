// The functions of the radio's seven keys.
#pragma once

#include <string>
#include <vector>

#include "editor/text_file.h"
#include "variant/items/cell.h"
#include "variant/model/key_functions.h"

namespace zarn::variant {

// The model's list in the text file. One that is malformed is fatal.
std::vector<radio::KeyFunction> KeyFunctionsOf(const editor::TextFile& texts, Model model);

// The key of the cell's row. A code that is none of the functions' becomes 0.
std::string EditKey(const Cell& cell, const std::vector<radio::KeyFunction>& functions,
                    bool hashMarkMet);

}  // namespace zarn::variant
