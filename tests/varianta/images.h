// Images for edition A's tests, made from the delivered initial files.
#pragma once

#include <string>
#include <string_view>

#include "varianta/model/data_file.h"

namespace zarn::varianta {

constexpr variant::Model kLmrSimple{.pmr = false, .multi = false};
constexpr variant::Model kLmrMulti{.pmr = false, .multi = true};
constexpr variant::Model kPmrSimple{.pmr = true, .multi = false};
constexpr variant::Model kPmrMulti{.pmr = true, .multi = true};
constexpr variant::Model kModels[] = {kLmrSimple, kLmrMulti, kPmrSimple, kPmrMulti};

constexpr std::string_view kTablesSignature =
    "ZARN modification: extended text display and scan. One name for each record";

InitialImage InitialOf(variant::Model model);
ImageRecord BlankImage(variant::Model model);
// With an extended area, labelled "Text 1.0".
ImageRecord ExtendedImage(variant::Model model, std::string_view signature = kTablesSignature);

// Brings the channel into use, on 150 MHz plus its number of 25 kHz steps.
void UseChannel(Memory image, int channel);

std::string Hex(ConstMemory image, int address, int size);
void Poke(Memory image, int address, std::string_view hex);

}  // namespace zarn::varianta
