// The layout of the codes that the radio sends, and of the decode entries for those it answers.
#pragma once

#include "series/model/work_record.h"

namespace zarn::series {

WorkRecord UnpackCodeEntry(ConstMemory image, Model model, int index);
void PackCodeEntry(Memory image, int index, const WorkRecord& record);

// The code of an LMR radio is its two-tone call: digits 0 and 1, or digit 0 for a single tone.
bool IsSingleTone(const WorkRecord& record);
void SetSingleTone(WorkRecord& record, bool single);

WorkRecord UnpackDecodeEntry(ConstMemory image, Model model, RecordId id);
void PackDecodeEntry(const Radio& radio, RecordId id, const WorkRecord& record);
// The bytes that are the entry's own.
Block DecodeEntryBytes(int index);

}  // namespace zarn::series
