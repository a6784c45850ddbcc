/*
 * Works on whole channels by unpacking them into a WorkRecord, altering that and packing it back,
 * so the byte layout stays with the record functions. ChannelId picks the kind of record from the
 * model. Insertion and deletion give the shared ChannelShift two callbacks that work on the same
 * image, together with the last channel that may move.
 */
#include "series/model/channels.h"

#include "radio/model/channel_shift.h"
#include "radio/model/frequency.h"
#include "series/model/channel_record.h"
#include "series/model/records.h"

namespace zarn::series {
namespace {

// Ten banks fill byte 0x073 and the top two bits of 0x074, which leaves these six bits over.
constexpr Bits kBehindBankFlags{.byte = kBankFlags.End() - 1, .low = 0, .width = 6};

radio::ChannelShift ShiftOf(const Radio& radio) {
  // The callbacks keep their own copy of radio, so they do not depend on the parameter's lifetime;
  // the copy still refers to the same image.
  return {.marks = radio.image.Sub(kMarks),
          .copy =
              [radio](int from, int to) {
                PackRecord(radio, ChannelId(radio.model, to),
                           UnpackRecord(radio, ChannelId(radio.model, from)));
              },
          .clear = [radio](int channel) { ClearChannel(radio, channel); }};
}

}  // namespace

bool AnyChannelInUse(const Radio& radio) {
  for (int channel = 0; channel < radio.model.ChannelCount(); ++channel) {
    if (ChannelInUse(radio.image, channel)) return true;
  }
  return false;
}

void StoreRxFrequency(const Radio& radio, int channel, int frequency) {
  if (!radio::FrequencyStepOffset(frequency)) return;
  const RecordId id = ChannelId(radio.model, channel);
  ChangeRecord(radio, id, [&](WorkRecord& record) {
    // This has to be settled before the receive frequency changes, as afterwards a simplex channel
    // would look like one with two frequencies.
    const bool simplex = !record.inUse || record.txFrequency == record.rxFrequency;
    if (!record.inUse) {
      record = InitialRecord(radio, id);
      record.inUse = true;
      record.rxFlag = 0;
    }
    radio::StoreFrequencyDigits(record.rxFrequency, frequency);
    if (simplex) record.txFrequency = record.rxFrequency;
  });
}

// Lifts the transmit inhibit along with the change but, unlike StoreRxFrequency, does not take an
// unused channel into use.
void StoreTxFrequency(const Radio& radio, int channel, int frequency) {
  if (!radio::FrequencyStepOffset(frequency)) return;
  ChangeRecord(radio, ChannelId(radio.model, channel), [&](WorkRecord& record) {
    radio::StoreFrequencyDigits(record.txFrequency, frequency);
    record.txInhibit = 0;
  });
}

ClipSlot CopyChannelToClip(const Radio& radio, int channel) {
  const RecordId id = ChannelId(radio.model, channel);
  return {id.kind, UnpackRecord(radio, id)};
}

bool PasteChannelFromClip(const Radio& radio, int channel, const ClipSlot& slot) {
  const RecordId id = ChannelId(radio.model, channel);
  if (slot.kind != id.kind) return false;
  PackRecord(radio, id, slot.record);
  return true;
}

void ClearChannel(const Radio& radio, int channel) {
  PackRecord(radio, ChannelId(radio.model, channel), {.inUse = false});
}

int LastShiftedChannel(const Radio& radio, int channel) {
  // Banks are in force when kUnbanked is clear, hence the negation.
  return radio::LastShiftedChannel(channel, radio.model.ChannelCount(),
                                   !radio.image.Get(kUnbanked));
}

void InsertChannel(const Radio& radio, int channel) {
  ShiftOf(radio).Insert(channel, LastShiftedChannel(radio, channel));
}

void DeleteChannel(const Radio& radio, int channel) {
  ShiftOf(radio).Delete(channel, LastShiftedChannel(radio, channel));
}

bool BankFlag(ConstMemory image, int bank) { return image.Get(FlagInRow(kBankFlags, bank)); }

void SetBankFlag(Memory image, int bank, bool trunking) {
  image.Set(FlagInRow(kBankFlags, bank), trunking);
  image.Set(kBehindBankFlags, 0);
}

}  // namespace zarn::series
