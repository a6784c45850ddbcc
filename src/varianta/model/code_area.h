// The border between the TX codes and the DTMF memories of a PMR radio, which share one area.
// Both are counted from 1 here, as the records that refer to them count.
#pragma once

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

// False also for one that does not exist at present.
bool TxCodeInUse(ConstMemory image, int number);
bool DtmfInUse(ConstMemory image, int number);

// Whether this number of DTMF memories would give up a TX code or a memory that is in use.
bool DtmfCountLosesData(ConstMemory image, int count);
// What is added starts empty, and nothing goes on referring to a TX code that is given up.
void SetDtmfCount(Memory image, ConstMemory initial, int count);

}  // namespace zarn::varianta
