// The box in which the Clone menu tells what the radio on the cable is and what it has fitted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/text_file.h"
#include "variantb/model/radio_info.h"

namespace zarn::variantb {

// The box's lines, with markup.
std::vector<std::string> InformationBox(const editor::TextFile& texts, const FileHeaderInfo& radio,
                                        const std::optional<std::string>& customisation);

}  // namespace zarn::variantb
