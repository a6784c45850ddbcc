// The notation in which tests type keys.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.h"

namespace zarn::harness {

struct ModifierChange {
  bool platform::ShiftFlags::*modifier;
  bool down;
};

using ScriptedKey = std::variant<platform::KeyPress, ModifierChange>;

// A character stands for itself; the other keys are <Enter> <Esc> <BS> <Up> <Down> <Left> <Right>
// <PgUp> <PgDn> <Home> <Ins> <Del> <F1> <F8> <F9> <A-F4>, <A-x> for Alt with a letter or digit, and
// <S-...> for Shift with any of them. <+Alt> <-Alt> <+Shift> <-Shift> press and release a modifier
// by itself. <Down*5> repeats a key.
std::vector<ScriptedKey> ParseKeys(std::string_view keys);

}  // namespace zarn::harness
