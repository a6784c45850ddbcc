// How quickly the editors start and answer, and what they cost meanwhile.
#pragma once

#include "benchmark/figures.h"

namespace zarn::benchmark {

void MeasureStarts(Figures& figures);
// Esc as the byte that begins other keys too, which the editor has to wait behind.
void MeasureLoneEsc(Figures& figures);
// The series editor with the most that it can hold: a PMR radio whose 160 channels are all in use.
void MeasureFullChannelList(Figures& figures);

}  // namespace zarn::benchmark
