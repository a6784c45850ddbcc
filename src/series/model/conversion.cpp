/*
 * Rewrites an image in place when the model or the data version changes, one record at a time. A
 * change between LMR and PMR rebuilds each channel from the new initial record plus the fields
 * that CarryOver names. The other two conversions reset what lies in the extension memory, or
 * reinterpret one flag.
 */
#include "series/model/conversion.h"

#include "series/model/records.h"

namespace zarn::series {
namespace {

constexpr Block kGeneralSettings{.byte = 0x030, .size = 0x110};
constexpr Block kSignallingTables{.byte = 0x440, .size = 0x110};

constexpr int kFirstVersionWithInhibit = 20;

WorkRecord CarryOver(const WorkRecord& old, WorkRecord fresh) {
  fresh.inUse = true;
  fresh.rxFrequency = old.rxFrequency;
  fresh.rxFlag = old.rxFlag;
  fresh.txFrequency = old.txFrequency;
  fresh.txInhibit = old.txInhibit;
  fresh.nMark = old.nMark;
  fresh.tones = old.tones;
  fresh.nameFlag = old.nameFlag;
  fresh.name = old.name;
  fresh.onOffItem6 = old.onOffItem6;
  fresh.rfpChoice = old.rfpChoice;
  fresh.loutChoice = old.loutChoice;
  fresh.scanBits = old.scanBits;
  fresh.scanFlag = old.scanFlag;
  return fresh;
}

}  // namespace

void ConvertForPmrChange(const Radio& radio) {
  // The first range ends at 0x13F, just before the DTMF memories, and takes in keys, marks, bank
  // flags and comment. kScanLists is left out because its rows hold the scan membership of
  // channels 0 to 31.
  radio.image.Restore(radio.initial, kGeneralSettings, kDtmfMemories.All(), kSignallingTables,
                      kScanListNames.All(), kCodeNames.All(), kCommonText, kDecodeNames.All());
  for (int channel = 0; channel < kAllChannels; ++channel) {
    const RecordId id = ChannelId(radio.model, channel);
    ChangeRecord(radio, id, [&](WorkRecord& record) {
      const WorkRecord fresh = InitialRecord(radio, id);
      record = record.inUse ? CarryOver(record, fresh) : fresh;
    });
  }
}

void ConvertFor160Change(const Radio& radio) {
  for (int channel = kBaseChannels.count; channel < kAllChannels; ++channel) {
    CopyRecordFromInitial(radio, ChannelId(radio.model, channel));
  }
  for (int list = kBaseScanLists; list < kScanLists.count; ++list) {
    CopyRecordFromInitial(radio, {RecordKind::kScanList, list});
  }
}

void ConvertVersion(const Radio& radio, Version from, Version to) {
  const bool hadInhibit = from.Tenths() >= kFirstVersionWithInhibit;
  const bool hasInhibit = to.Tenths() >= kFirstVersionWithInhibit;
  for (int channel = 0; channel < kAllChannels; ++channel) {
    ChangeRecord(radio, ChannelId(radio.model, channel), [&](WorkRecord& record) {
      if (hadInhibit && !hasInhibit) record.rxFlag = 0;
      // From 1.0 to 2.2 the tenths go from 10 to 22 and cross 20, so a set flag now makes the
      // channel unused. From 2.2 to 2.0 neither line applies.
      if (!hadInhibit && hasInhibit) record.inUse = record.rxFlag == 0;
    });
  }
}

}  // namespace zarn::series
