// How close the transfer programs come to the speed of the wire, and what they cost meanwhile.
#pragma once

#include "benchmark/figures.h"

namespace zarn::benchmark {

// Reads and writes the largest radio and the board at 9600 baud, with the editors' options.
void MeasureTransfers(Figures& figures);

}  // namespace zarn::benchmark
