/*
 * Turns a record id into the layout that belongs to its kind and moves that record between an
 * image and its decoded form. Channels, codes and decode entries go to functions of their own
 * headers, while scan lists and DTMF memories are laid out here. Reading takes the image as an
 * argument, so one switch serves both the current and the initial image; writing goes to the
 * current one.
 */
#include "series/model/records.h"

#include <algorithm>

#include "series/model/channel_record.h"
#include "series/model/record_field.h"
#include "series/model/signalling_records.h"

namespace zarn::series {
namespace {

constexpr RecordField kScanListFields[] = {
    {&WorkRecord::scanmChoice, Bits{4, 0, 2}},
    {&WorkRecord::nameFlag, Bit{4, 7}},
};

constexpr Block kDtmfDigits{.byte = 0, .size = 8};
constexpr Byte kDtmfCount{8};

WorkRecord UnpackScanList(ConstMemory image, int index) {
  WorkRecord record{.name = image.Get(kScanListNames[index])};
  UnpackFields(image.Sub(kScanLists[index]), kScanListFields, record);
  return record;
}

// Unlike PackName, this stores the name whatever the flag says, since a scan list always shows its
// name.
void PackScanList(Memory image, int index, const WorkRecord& record) {
  PackFields(image.Sub(kScanLists[index]), kScanListFields, record);
  image.Set(kScanListNames[index], record.name);
}

WorkRecord UnpackDtmfMemory(ConstMemory entry) {
  // Two digits fit in a byte, so eight bytes hold 16; a stored count of 255 is read as 16 and
  // cannot point past the digits.
  WorkRecord record{.dtmfCount = std::min(entry.Get(kDtmfCount), 2 * kDtmfDigits.size)};
  Memory(record.dtmfDigits).CopyFrom(entry.Sub(kDtmfDigits));
  return record;
}

void PackDtmfMemory(Memory entry, const WorkRecord& record) {
  entry.Sub(kDtmfDigits).CopyFrom(record.dtmfDigits);
  entry.Set(kDtmfCount, record.dtmfCount);
}

WorkRecord Unpack(ConstMemory image, Model model, RecordId id) {
  switch (id.kind) {
    case RecordKind::kChannelL:
    case RecordKind::kChannelP: return UnpackChannel(image, id);
    case RecordKind::kFiveToneCode: return UnpackCodeEntry(image, model, id.index);
    case RecordKind::kDecodeEntry5:
    case RecordKind::kDecodeEntry2: return UnpackDecodeEntry(image, model, id);
    case RecordKind::kScanList: return UnpackScanList(image, id.index);
    case RecordKind::kDtmfMemory: return UnpackDtmfMemory(image.Sub(kDtmfMemories[id.index]));
    case RecordKind::kToneChannel: break;
  }
  // A tone channel breaks out of the switch to here; its record has the tones and defaults for the
  // rest.
  return {.tones = ReadToneCodePair(image.Sub(kToneChannels[id.index]))};
}

}  // namespace

WorkRecord UnpackRecord(const Radio& radio, RecordId id) {
  return Unpack(radio.image, radio.model, id);
}

void PackRecord(const Radio& radio, RecordId id, const WorkRecord& record) {
  const Memory image = radio.image;
  switch (id.kind) {
    case RecordKind::kChannelL:
    case RecordKind::kChannelP: return PackChannel(radio, id, record);
    case RecordKind::kFiveToneCode: return PackCodeEntry(image, id.index, record);
    case RecordKind::kDecodeEntry5:
    case RecordKind::kDecodeEntry2: return PackDecodeEntry(radio, id, record);
    case RecordKind::kScanList: return PackScanList(image, id.index, record);
    case RecordKind::kDtmfMemory: return PackDtmfMemory(image.Sub(kDtmfMemories[id.index]), record);
    case RecordKind::kToneChannel:
      return StoreToneCodePair(image.Sub(kToneChannels[id.index]), record.tones);
  }
}

WorkRecord InitialRecord(const Radio& radio, RecordId id) {
  return Unpack(radio.initial, radio.model, id);
}

// Not a copy of bytes: the record goes through its decoded form, so bits that no field stands for
// keep their current value.
void CopyRecordFromInitial(const Radio& radio, RecordId id) {
  PackRecord(radio, id, InitialRecord(radio, id));
}

}  // namespace zarn::series
