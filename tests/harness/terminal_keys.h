// The bytes that a terminal sends for scripted keys.
#pragma once

#include <string>
#include <string_view>

namespace zarn::harness {

// The keys are in the notation of ParseKeys. They go as xterm sends them, except for those that it
// cannot tell apart: Esc, Shift with a character and a modifier by itself go in the kitty form.
std::string TerminalBytes(std::string_view keys);

}  // namespace zarn::harness
