// The box in which the Clone menu tells what the radio on the cable is.
#pragma once

#include <string>
#include <vector>

#include "editor/text_file.h"
#include "varianta/model/radio_info.h"

namespace zarn::varianta {

// The box's lines, with markup.
std::vector<std::string> InformationBox(const editor::TextFile& texts, const FileHeaderInfo& radio);

}  // namespace zarn::varianta
