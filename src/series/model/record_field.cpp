/*
 * Moves values between a record and the bits of its entry by walking a table of fields, so one
 * table serves both directions and a field added to it is read and written alike.
 */
#include "series/model/record_field.h"

namespace zarn::series {

void UnpackFields(ConstMemory entry, std::span<const RecordField> fields, WorkRecord& record) {
  for (const RecordField& field : fields) {
    const int bits = entry.Get(field.place);
    record.*field.value = field.code ? field.code->Choice(bits) : bits;
  }
}

void PackFields(Memory entry, std::span<const RecordField> fields, const WorkRecord& record) {
  for (const RecordField& field : fields) {
    const int value = record.*field.value;
    entry.Set(field.place, field.code ? field.code->Code(value) : value);
  }
}

void PackName(Memory image, Block place, const WorkRecord& record) {
  image.Set(place, record.nameFlag != 0 ? record.name : "");
}

}  // namespace zarn::series
