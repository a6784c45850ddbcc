/*
 * Translates a channel between its packed form in the image and a WorkRecord. Tables of fields
 * drive both directions, one table for every channel and one each for LMR and PMR, with the kind
 * in the RecordId choosing between the two. Frequencies, tones, references and scan lists are
 * handled by hand. Unpacking and packing mirror each other, so a change of layout has to be made
 * on both sides.
 */
#include "series/model/channel_record.h"

#include <algorithm>

#include "series/model/record_field.h"

namespace zarn::series {
namespace {

using radio::ChoiceCode;

// The marker shares its byte with the start of the RX frequency, so it can only be written after
// the frequency.
constexpr Byte kUseMarker{0};
constexpr int kNotInUse = 0xFF;
constexpr Block kRxFrequency{.byte = 0, .size = 3};
constexpr Block kTxFrequency{.byte = 3, .size = 3};
constexpr Bit kFrequencyFlag{.byte = 0, .bit = 7};  // of either
constexpr Block kTones{.byte = 6, .size = 3};
constexpr Byte kScramblerCode{14};
// From the highest bit of the code to the lowest.
constexpr Bit kMonitorBits[] = {{9, 6}, {10, 3}, {11, 4}, {11, 5}};

constexpr Byte kSelectRef17{16};
constexpr Byte kSelectRef18{17};
constexpr Byte kSelectRef19{18};
// In a PMR channel the same byte holds bitRow.
constexpr Byte kSelectRef25{19};
constexpr int kSelectRefFlagBit = 0x80;
// An LMR radio has one code to send, its two-tone call.
constexpr int kLmrSelectRef18 = kSelectRefFlag + 1;

// The first list turns a stored code into a choice, the second a choice into the code to store.
// Here codes 0 and 1 both read as choice 0, which is written back as 1.
constexpr ChoiceCode kRfPower{3, {0, 0, 1, 2}, {1, 2, 3}};
constexpr ChoiceCode kLockoutLmr{3, {0, 1, 2, 2}, {0, 1, 2}};
constexpr ChoiceCode kAutoResetLmr{2, {1, 1, 0, 1}, {2, 0}};
constexpr ChoiceCode kAutoResetPmr{4, {1, 3, 0, 2}, {2, 0, 3, 1}};
// Codes 1 and 2 change places. Code 3 reads as choice 2 and is written back as 1.
constexpr ChoiceCode kReversedPair{3, {0, 2, 1, 2}, {0, 2, 1}};
constexpr ChoiceCode kPosition{3, {0, 1, 1, 2}, {0, 1, 3}};
// Codes 9 to 15 all read as choice 9, which is stored as 15.
constexpr ChoiceCode kFiveToneFormat{
    10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15}};

constexpr RecordField kCommonFields[] = {
    {&WorkRecord::rxFlag, Bit{0, 7}},
    {&WorkRecord::txInhibit, Bit{3, 7}},
    {&WorkRecord::rfpChoice, Bits{9, 0, 2}, kRfPower},
    {&WorkRecord::onOffItem6, Bit{9, 4}},
    {&WorkRecord::chmutChoice, Bit{10, 0}},
    {&WorkRecord::scanFlag, Bit{10, 1}},
    {&WorkRecord::nameFlag, Bit{10, 2}},
    {&WorkRecord::audChoiceB, Bit{11, 2}},
    {&WorkRecord::audChoiceA, Bit{11, 3}},
    {&WorkRecord::scrmChoice, Bits{12, 5, 2}, kReversedPair},
    {&WorkRecord::nMark, Bit{12, 7}},
};

// These three fields lie in the same bits as their PMR counterparts but use other code tables, so
// reading an entry as the wrong kind gives wrong choices.
constexpr RecordField kLmrFields[] = {
    {&WorkRecord::loutChoice, Bits{9, 2, 2}, kLockoutLmr},
    {&WorkRecord::loginChoice, Bits{10, 4, 4}, radio::kLoginLmr},
    {&WorkRecord::aresChoice, Bits{11, 0, 2}, kAutoResetLmr},
};

constexpr RecordField kPmrFields[] = {
    {&WorkRecord::loutChoice, Bits{9, 2, 2}},
    {&WorkRecord::loginChoice, Bits{10, 4, 4}, radio::kLoginPmr},
    {&WorkRecord::aresChoice, Bits{11, 0, 2}, kAutoResetPmr},
    {&WorkRecord::updnChoice, Bits{11, 6, 2}, kReversedPair},
    {&WorkRecord::t5formChoice, Bits{15, 0, 4}, kFiveToneFormat},
    {&WorkRecord::posChoice, Bits{15, 6, 2}, kPosition},
    {&WorkRecord::bitRow, Byte{19}},
};

FrequencyDigits ReadFrequency(ConstMemory field) {
  FrequencyDigits digits;
  Memory(digits).CopyFrom(field);
  // The top bit belongs to rxFlag or txInhibit, not to the digits, and is removed from the copy.
  Memory(digits).Set(kFrequencyFlag, false);
  return digits;
}

// Moves the flag from bit 7 of the byte to the record's own kSelectRefFlag: 0x81 becomes
// kSelectRefFlag + 1.
int DecodeSelectRef(int byte) {
  return byte % kSelectRefFlagBit + (byte >= kSelectRefFlagBit ? kSelectRefFlag : 0);
}

int EncodeSelectRef(int value) {
  const int number = std::min(value % kSelectRefFlag, kCodeEntries.count);
  // A reference to number 0 loses its flag, so a bare kSelectRefFlag is stored as 0. Numbers
  // beyond the last code entry were cut to it above.
  return number + (value >= kSelectRefFlag && number > 0 ? kSelectRefFlagBit : 0);
}

// The first list has the highest bit, the last list has bit 0.
int ScanBit(int list) { return 1 << (kScanLists.count - 1 - list); }

void UnpackLmrFields(ConstMemory entry, WorkRecord& record) {
  UnpackFields(entry, kLmrFields, record);
  record.selectRef25 = entry.Get(kSelectRef25);
}

void PackLmrFields(Memory entry, const WorkRecord& record) {
  PackFields(entry, kLmrFields, record);
  // This byte is written as a constant and is not read back for an LMR channel.
  entry.Set(kSelectRef18, EncodeSelectRef(kLmrSelectRef18));
  entry.Set(kSelectRef25, std::min(record.selectRef25, kTwoTones.count));
}

void UnpackPmrFields(ConstMemory entry, WorkRecord& record) {
  UnpackFields(entry, kPmrFields, record);
  int monitor = 0;
  // Collects the scattered bits, highest first: with the first and last set, the number runs 1, 2,
  // 4, 9.
  for (const Bit bit : kMonitorBits) monitor = 2 * monitor + (entry.Get(bit) ? 1 : 0);
  record.moniChoice = radio::kMonitorAction.Choice(monitor);
  record.selectRef17 = DecodeSelectRef(entry.Get(kSelectRef17));
  record.selectRef18 = DecodeSelectRef(entry.Get(kSelectRef18));
  record.selectRef19 = DecodeSelectRef(entry.Get(kSelectRef19));
}

void PackPmrFields(Memory entry, const WorkRecord& record) {
  PackFields(entry, kPmrFields, record);
  const int monitor = radio::kMonitorAction.Code(record.moniChoice);
  // Starts at 16 and is halved before use, so the four bits are tested with 8, 4, 2 and 1,
  // matching the order in which they are read.
  int weight = 1 << support::Count(kMonitorBits);
  for (const Bit bit : kMonitorBits) {
    weight /= 2;
    entry.Set(bit, (monitor & weight) != 0);
  }
  entry.Set(kSelectRef17, EncodeSelectRef(record.selectRef17));
  entry.Set(kSelectRef18, EncodeSelectRef(record.selectRef18));
  entry.Set(kSelectRef19, EncodeSelectRef(record.selectRef19));
}

void PackSettings(const Radio& radio, RecordId id, const WorkRecord& record) {
  const Memory entry = radio.image.Sub(ChannelEntry(id.index));
  // Copying the frequencies overwrites the flags in their top bits. PackFields puts rxFlag and
  // txInhibit back and must therefore come later.
  entry.Sub(kRxFrequency).CopyFrom(record.rxFrequency);
  entry.Sub(kTxFrequency).CopyFrom(record.txFrequency);
  StoreToneCodePair(entry.Sub(kTones), record.tones);
  PackFields(entry, kCommonFields, record);
  // A scrambler code is at least 1; reading applies the same floor.
  entry.Set(kScramblerCode, std::max(record.scramblerCode, 1));
  if (id.kind == RecordKind::kChannelP) {
    PackPmrFields(entry, record);
  } else {
    PackLmrFields(entry, record);
  }
  PackName(radio.image, ChannelName(id.index), record);
  for (int list = 0; list < kScanLists.count; ++list) {
    const bool member = (record.scanBits & ScanBit(list)) != 0;
    // The loop covers the lists that the model lacks too, so that the channel is taken out of
    // them.
    radio.image.Set(ScanMember(list, id.index), member && list < radio.model.ScanListCount());
  }
}

}  // namespace

bool ChannelInUse(ConstMemory image, int channel) {
  return image.Sub(ChannelEntry(channel)).Get(kUseMarker) != kNotInUse;
}

// Settings are unpacked even when the channel is not in use; callers must look at inUse. Scan bits
// are read for all lists, whatever the model offers.
WorkRecord UnpackChannel(ConstMemory image, RecordId id) {
  const ConstMemory entry = image.Sub(ChannelEntry(id.index));
  WorkRecord record{.inUse = ChannelInUse(image, id.index),
                    .name = image.Get(ChannelName(id.index)),
                    .rxFrequency = ReadFrequency(entry.Sub(kRxFrequency)),
                    .txFrequency = ReadFrequency(entry.Sub(kTxFrequency)),
                    .tones = ReadToneCodePair(entry.Sub(kTones)),
                    .scramblerCode = std::max(entry.Get(kScramblerCode), 1)};
  UnpackFields(entry, kCommonFields, record);
  if (id.kind == RecordKind::kChannelP) {
    UnpackPmrFields(entry, record);
  } else {
    UnpackLmrFields(entry, record);
  }
  for (int list = 0; list < kScanLists.count; ++list) {
    if (image.Get(ScanMember(list, id.index))) record.scanBits |= ScanBit(list);
  }
  return record;
}

void PackChannel(const Radio& radio, RecordId id, const WorkRecord& record) {
  if (record.inUse) return PackSettings(radio, id, record);
  // The name and the scan list places are reset along with the entry, so nothing of the former
  // channel stays in them.
  PackSettings(radio, id, UnpackChannel(radio.initial, id));
  // This must come last, since packing the settings writes the RX frequency over the marker's
  // byte.
  radio.image.Sub(ChannelEntry(id.index)).Set(kUseMarker, kNotInUse);
}

}  // namespace zarn::series
