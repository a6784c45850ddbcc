/*
 * Brings an image into the one form that the rest of the program and the radio can rely on.
 * Records are unpacked and packed again, parts that the model lacks are reset, and values out of
 * range are limited. The summaries are then derived from the cleaned records, so each must be
 * computed after the records it describes. Defaults come from radio.initial, which has to belong
 * to the same model.
 */
#include "series/model/normalise.h"

#include <algorithm>
#include <optional>

#include "radio/model/channel_shift.h"
#include "radio/model/data_file_text.h"
#include "radio/model/key_options.h"
#include "series/model/channel_record.h"
#include "series/model/channels.h"
#include "series/model/key_functions.h"
#include "series/model/records.h"
#include "series/model/signalling_records.h"
#include "support/text.h"

namespace zarn::series {
namespace {

using radio::kBankSize;

// Settings that no cell shows, and those that only a PMR radio has.
constexpr Bits kHiddenSettings[] = {Byte{0x04A}, Bit{0x051, 5}, Bit{0x052, 4}, Bit{0x053, 0},
                                    Byte{0x07A}};
constexpr Bits kPmrSettings[] = {kPmrOptions, Bit{0x053, 6}, Byte{0x05C}, Byte{0x06D}};
constexpr Bit kAlwaysSet{0x055, 7};
constexpr Bits kAlwaysClear[] = {{0x055, 0, 2}, {0x055, 3, 2}};

// The place, counted from the first, of the lowest index that passes the test.
template <class Test>
std::optional<int> FindFirst(int first, int count, Test test) {
  // The result is relative to first: a search from channel 32 that succeeds at 35 gives 3, which
  // is the form a bank's nibble needs.
  for (int place = 0; place < count; ++place) {
    if (test(first + place)) return place;
  }
  return std::nullopt;
}

void StampImage(const Radio& radio) {
  // The signature's four bytes include kDataVersion, so a version set before normalising is lost
  // here.
  radio.image.Restore(radio.initial, kSignature);
  radio.image.Set(kPmr, radio.model.pmr);
  radio.image.Set(kExtended, radio.model.extended);
  radio.image.Set(kBaseMakerText, radio::kMakerText);
  // Stamped without the extension memory too; FormatFile then leaves that block out.
  radio.image.Set(kExtensionMakerText, radio::kMakerText);
}

void NormaliseDecodeEntries(const Radio& radio) {
  const RecordKind kind = radio.model.pmr ? RecordKind::kDecodeEntry5 : RecordKind::kDecodeEntry2;
  const int count = radio.model.pmr ? kDecodeEntries.count : kTwoToneEntries;
  for (int index = 0; index < count; ++index) {
    const WorkRecord record = UnpackRecord(radio, {kind, index});
    // Restoring between unpacking and packing resets the bits that the record does not carry and
    // keeps those it does. Entry 0 needs care: its first four table bytes, 0x4FC to 0x4FF, are the
    // end of the last code entry.
    radio.image.Restore(radio.initial, DecodeEntryBytes(index));
    PackRecord(radio, {kind, index}, record);
  }
}

void NormaliseChannels(const Radio& radio) {
  for (int channel = 0; channel < kAllChannels; ++channel) {
    const RecordId id = ChannelId(radio.model, channel);
    WorkRecord record = UnpackRecord(radio, id);
    radio.image.Restore(radio.initial, ChannelEntry(channel));
    // The loop covers all 160 channels, so on a 32-channel model those from 32 on are marked
    // unused and cannot turn up in the summaries.
    if (channel >= radio.model.ChannelCount()) record.inUse = false;
    if (!radio.model.pmr) {
      // An LMR channel is silent until called exactly when it has a two-tone call to wait for.
      record.audChoiceA = record.audChoiceB = record.chmutChoice = record.selectRef25 != 0 ? 1 : 0;
    }
    PackRecord(radio, id, record);
  }
}

// An inhibited channel comes first only when all that are in use are inhibited.
int FirstChannel(const Radio& radio, int first, int count) {
  const auto inUse = [&](int channel) { return ChannelInUse(radio.image, channel); };
  const auto selectable = [&](int channel) {
    return inUse(channel) && UnpackRecord(radio, ChannelId(radio.model, channel)).rxFlag == 0;
  };
  // Both searches give a place within the range. The result 0 is ambiguous: it stands for the
  // first channel or for a range with none in use.
  return FindFirst(first, count, selectable).value_or(FindFirst(first, count, inUse).value_or(0));
}

void SummariseChannels(const Radio& radio) {
  const Memory image = radio.image;
  // The search starts at 0, so here the place is the channel number itself.
  image.Set(kFirstChannel, FirstChannel(radio, 0, kAllChannels));
  for (int bank = 0; bank < kBanks; ++bank) {
    std::optional<int> last;
    for (int place = 0; place < kBankSize; ++place) {
      if (ChannelInUse(image, bank * kBankSize + place)) last = place;
    }
    image.Sub(kFirstChannelOfBank)
        .SetNibble(bank, FirstChannel(radio, bank * kBankSize, kBankSize));
    image.Sub(kLastChannelOfBank).SetNibble(bank, last.value_or(0));
    // An empty bank, or an image without banks, cannot keep its trunking flag. The flag is only
    // ever cleared here, so a valid choice stays.
    if (!last || image.Get(kUnbanked)) SetBankFlag(image, bank, false);
  }
}

void NormaliseDtmfMemories(const Radio& radio) {
  for (int index = 0; index < kDtmfMemories.count; ++index) {
    const RecordId id{RecordKind::kDtmfMemory, index};
    // Looks like a no-op, but packing writes the memory back in the form that PackRecord gives it.
    PackRecord(radio, id, UnpackRecord(radio, id));
  }
  const auto hasDigits = [&](int index) {
    return UnpackRecord(radio, {RecordKind::kDtmfMemory, index}).dtmfCount > 0;
  };
  // Becomes 0 when no memory has digits, the same as when memory 0 is the first.
  radio.image.Set(kFirstDtmfMemory, FindFirst(0, kDtmfMemories.count, hasDigits).value_or(0));
}

void NormaliseToneChannels(const Radio& radio) {
  for (int index = 0; index < kToneChannels.count; ++index) {
    ChangeRecord(radio, {RecordKind::kToneChannel, index}, [&](WorkRecord& record) {
      // The table lies at 0x1EA0 in the extension memory, so a radio without it can have no tones
      // here. With it, the record is just unpacked and packed again.
      if (!radio.model.extended) record.tones = {};
    });
  }
}

void NormaliseScanLists(const Radio& radio) {
  // Lists that the model lacks go back to their initial state before the search below, so
  // leftovers in them do not decide the first scan list.
  for (int list = radio.model.ScanListCount(); list < kScanLists.count; ++list) {
    CopyRecordFromInitial(radio, {RecordKind::kScanList, list});
  }
  const auto scans = [&](int list) {
    return UnpackRecord(radio, {RecordKind::kScanList, list}).scanmChoice != 0;
  };
  radio.image.Set(kFirstScanList, FindFirst(0, kScanLists.count, scans).value_or(0));
}

void NormaliseCodeEntries(const Radio& radio) {
  for (int index = 0; index < kCodeEntries.count; ++index) {
    ChangeRecord(radio, {RecordKind::kFiveToneCode, index}, [&](WorkRecord& record) {
      // Leaves the digits alone, but ChangeRecord still unpacks and repacks the entry.
      if (radio.model.pmr) return;
      const bool startsWithZero = ConstMemory(record.code.digits).GetNibble(0) == 0;
      // An LMR code remains a single tone only if its first digit is 0 as well; otherwise the
      // setting is switched off.
      SetSingleTone(record, startsWithZero && IsSingleTone(record));
    });
  }
}

void RestoreHiddenSettings(const Radio& radio) {
  // The user has no cell to correct these with, so a stray value from a loaded file would stay for
  // good. The PMR settings are reset on an LMR radio for the same reason.
  for (const Bits setting : kHiddenSettings) radio.image.Restore(radio.initial, setting);
  if (!radio.model.pmr) {
    for (const Bits setting : kPmrSettings) radio.image.Restore(radio.initial, setting);
  }
  radio.image.Set(kAlwaysSet, true);
  for (const Bits bits : kAlwaysClear) radio.image.Set(bits, 0);
}

void LimitMarks(const Radio& radio) {
  // The last channel is 31 or 159, so after a change to the smaller model a mark at 100 moves to
  // 31.
  const int last = radio.model.ChannelCount() - 1;
  const auto limit = [&](Byte mark) {
    radio.image.Set(mark, std::min(radio.image.Get(mark), last));
  };
  limit(kMarkA);
  limit(kMarkB);
  // This mark may be absent, and limiting kNoMark like a number could turn it into a real channel.
  if (radio.image.Get(kMarkE) != radio::kNoMark) limit(kMarkE);
}

void LimitMakerIndex(Memory image) {
  const int index = image.Get(kMakerIndex);
  // An index outside 1 to 12 becomes 1, not the nearest limit: 13 gives 1 as well.
  if (index < kLowestMakerIndex || index > kHighestMakerIndex) {
    image.Set(kMakerIndex, kLowestMakerIndex);
  }
}

void NormaliseKeys(Memory image, std::span<const radio::KeyFunction> functions) {
  // The keys are changed through references into the image. A function that is not offered for the
  // model becomes 0, but one that merely does not suit the choice of banks stays.
  for (auto& key : image.Sub(kKeys).Bytes()) {
    if (!radio::HasKeyFunction(functions, key)) key = 0;
  }
  // The option bits and the copies are derived from the keys, so both must wait until unknown
  // codes have been cleared.
  radio::DeriveKeyOptionBits(image, kKeys, kFirstOptionFunction);
  image.Sub(kKeyCopies).CopyFrom(image.Sub(kKeys));
}

}  // namespace

void NormaliseImage(const Radio& radio, std::span<const std::string> keyFunctionLines) {
  StampImage(radio);
  NormaliseDecodeEntries(radio);
  NormaliseChannels(radio);
  // Relies on NormaliseChannels having marked the channels beyond the model's count as unused.
  SummariseChannels(radio);
  NormaliseDtmfMemories(radio);
  NormaliseToneChannels(radio);
  NormaliseScanLists(radio);
  NormaliseCodeEntries(radio);
  RestoreHiddenSettings(radio);
  LimitMarks(radio);
  LimitMakerIndex(radio.image);
  NormaliseKeys(radio.image, OfferedKeyFunctions(keyFunctionLines, radio.model));
  radio.image.Set(kComment, support::PrintableText(radio.image.Get(kComment)));
}

}  // namespace zarn::series
