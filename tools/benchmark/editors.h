// How quickly the editors start and answer, and what they cost meanwhile.
#pragma once

#include "benchmark/figures.h"

namespace zarn::benchmark {

void MeasureStarts(Figures& figures);
// The series editor with the most that it can hold: a PMR radio whose 160 channels are all in use.
void MeasureFullChannelList(Figures& figures);

}  // namespace zarn::benchmark
