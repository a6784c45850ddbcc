// The layout of a channel: its entry of 20 bytes, its name and its places in the scan lists.
#pragma once

#include "series/model/work_record.h"

namespace zarn::series {

bool ChannelInUse(ConstMemory image, int channel);
WorkRecord UnpackChannel(ConstMemory image, RecordId id);
// A channel that is not in use gets the initial image's settings behind its marker.
void PackChannel(const Radio& radio, RecordId id, const WorkRecord& record);

}  // namespace zarn::series
