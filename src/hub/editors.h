// The editors that the control centre offers, in the order of its menu.
#pragma once

#include <array>
#include <string_view>

#include "support/arithmetic.h"

namespace zarn::hub {

struct Editor {
  std::string_view menuLine;
  std::string_view product;
  std::string_view file;  // in the program directory
};

constexpr std::array kEditors{
    Editor{"0 ZR-T4350/T4450 Series", "RP-T4350 Rev.2.2", "RPT4350.EXE"},
    Editor{"1 OU-245 (SmarTrunk II)", "XK-7710 Rev.1.1", "XK7710.EXE"},
};
constexpr int kEditorCount = support::Count(kEditors);

}  // namespace zarn::hub
