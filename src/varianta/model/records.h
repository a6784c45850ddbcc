// Where the records of an image lie and how many there are, which depends on its model.
#pragma once

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

variant::Model ModelOf(ConstMemory image);

int UsableChannelCount(ConstMemory image);
Block ChannelRecordAt(ConstMemory image, int channel);
bool ChannelInUse(ConstMemory image, int channel);

int DtmfCount(ConstMemory image);
// Counted from 1, downwards in memory.
Block DtmfEntryAt(int number);

// None in the LMR layout.
int TxCodeCount(ConstMemory image);
int TxCodeCountBeside(int dtmfCount);

// The last type is the group code.
int RxCodeCount(ConstMemory image);
Block RxCodeEntryAt(ConstMemory image, int type);

}  // namespace zarn::varianta
