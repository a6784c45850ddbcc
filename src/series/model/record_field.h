// A field of a record: where it lies in the entry, and how its bits stand for its value.
#pragma once

#include <optional>
#include <span>

#include "radio/model/choice_code.h"
#include "series/model/work_record.h"

namespace zarn::series {

struct RecordField {
  int WorkRecord::*value;
  Bits place;
  std::optional<radio::ChoiceCode> code;  // without one, the bits are the value
};

void UnpackFields(ConstMemory entry, std::span<const RecordField> fields, WorkRecord& record);
void PackFields(Memory entry, std::span<const RecordField> fields, const WorkRecord& record);

// A name that is not shown is stored as blanks.
void PackName(Memory image, Block place, const WorkRecord& record);

}  // namespace zarn::series
