// Taking any record out of an image and putting it back.
#pragma once

#include "series/model/work_record.h"

namespace zarn::series {

WorkRecord UnpackRecord(const Radio& radio, RecordId id);
// Changes only the bits that the record's fields stand for.
void PackRecord(const Radio& radio, RecordId id, const WorkRecord& record);

// The record as the initial image has it.
WorkRecord InitialRecord(const Radio& radio, RecordId id);
void CopyRecordFromInitial(const Radio& radio, RecordId id);

template <class Change>
void ChangeRecord(const Radio& radio, RecordId id, Change change) {
  WorkRecord record = UnpackRecord(radio, id);
  change(record);
  PackRecord(radio, id, record);
}

}  // namespace zarn::series
