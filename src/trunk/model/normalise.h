// The repair pass that every board goes through after a load and before it is saved or sent.
#pragma once

#include "support/memory.h"

namespace zarn::trunk {

// Brings every field into its legal form, as a rule by taking it from the initial board.
//
// An empty dial code and a range end of OFF are taken from the initial board too, so they survive
// only because the initial file has them.
void NormaliseBoard(support::Memory memory, support::ConstMemory initial);

}  // namespace zarn::trunk
