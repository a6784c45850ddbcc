/*
 * Decodes and encodes code entries and decode entries, with field tables for flags and choices and
 * separate steps for digits, masks and answer-back. Five-tone and two-tone calls share one table
 * of decode entries, and the kind in the id decides which further parts are read or written. The
 * group entry has no code, mask or tones, so these are skipped for it. On packing, the shared
 * fields go first, and bits that this kind of entry may not set are then put back from the initial
 * image.
 */
#include "series/model/signalling_records.h"

#include <algorithm>

#include "series/model/record_field.h"

namespace zarn::series {
namespace {

using radio::ChoiceCode;
using radio::kEndOfCode;

constexpr Block kCodeDigits{.byte = 0, .size = 4};
constexpr int kLongestLmrCode = 2;

// A set bit reads as choice 0 and a clear one as choice 1, so the item is on when its bit is 0.
constexpr ChoiceCode kInverted{2, {1, 0}, {1, 0}};
// Three choices in two bits; with both bits set, 3, the field reads as choice 0 and is packed back
// as 0.
constexpr ChoiceCode kOneOfTwoBits{3, {0, 1, 2, 0}, {0, 1, 2}};

constexpr RecordField kCodeFields[] = {
    {&WorkRecord::onOffItem67, Bit{4, 0}}, {&WorkRecord::bitRow, Bits{4, 1, 7}},
    {&WorkRecord::nameFlag, Bit{5, 5}},    {&WorkRecord::onOffItem70, Bit{5, 4}, kInverted},
    {&WorkRecord::onOffItem69, Bit{5, 6}}, {&WorkRecord::onOffItem68, Bit{5, 7}},
};

constexpr Byte kGroupCall{0};
constexpr Bits kDigitMask{.byte = 4, .low = 1, .width = 7};
constexpr Byte kAnswerBack{5};
constexpr Bit kItem89{.byte = 7, .bit = 5};
constexpr Bit kIdDecode{.byte = 7, .bit = 6};
constexpr Bit kItem85{.byte = 8, .bit = 7};

constexpr RecordField kDecodeFields[] = {
    {&WorkRecord::beepChoice, Bits{6, 0, 3}, radio::kCallBeep},
    {&WorkRecord::scansChoice, Bits{6, 4, 2}, kOneOfTwoBits},
    {&WorkRecord::bellChoice, Bits{7, 0, 2}},
    {&WorkRecord::nameFlag, Bit{7, 2}},
    {&WorkRecord::stunChoice, Bits{7, 3, 2}, kOneOfTwoBits},
    {&WorkRecord::onOffItem89, kItem89},
    {&WorkRecord::idDecFlag, kIdDecode},
    {&WorkRecord::onOffItem87, Bit{7, 7}},
    {&WorkRecord::onOffItem85, kItem85},
};

constexpr RecordField kFiveToneFields[] = {
    {&WorkRecord::audmodChoice, Bits{6, 6, 2}, kOneOfTwoBits},
};

// The byte of each answer-back choice. A byte from 1 to 32 is the number of a code entry.
constexpr std::array<int, kAbcChoices> kAnswerBackBytes{0, 128, 255};

// Byte 5 becomes 100 + 5 - 1 = 104, which is code entry 4 counted from 0. A byte that is neither a
// code number nor in the list reads as choice 0.
int DecodeAnswerBack(int byte) {
  if (byte >= 1 && byte <= kCodeEntries.count) return kAbcFirstCode + byte - 1;
  const auto choice = std::ranges::find(kAnswerBackBytes, byte);
  return choice == kAnswerBackBytes.end() ? 0 : static_cast<int>(choice - kAnswerBackBytes.begin());
}

// A two-tone entry stores only 0 or 255, so choice 1 also becomes 255. That test comes before the
// one for the group entry, which is therefore forced to 0 for five-tone calls only. Otherwise 104
// goes back to byte 5, and a value from 3 to 99 makes at() throw.
int EncodeAnswerBack(RecordId id, int value) {
  if (id.kind == RecordKind::kDecodeEntry2) return value != 0 ? kAnswerBackBytes.back() : 0;
  if (id.index == kGroupEntry) return 0;
  return value >= kAbcFirstCode ? value - kAbcFirstCode + 1 : kAnswerBackBytes.at(value);
}

void EndCodeAt(radio::ToneCode& code, int length) {
  const Memory digits(code.digits);
  for (int i = length; i < 2 * digits.Size(); ++i) digits.SetNibble(i, kEndOfCode);
}

radio::ToneCode ReadCode(ConstMemory entry, Model model) {
  radio::ToneCode code;
  Memory(code.digits).CopyFrom(entry.Sub(kCodeDigits));
  // Whatever an LMR image holds behind the second digit is cut off here, and so is gone once the
  // entry is packed again.
  EndCodeAt(code, model.pmr ? radio::kLongestCode : kLongestLmrCode);
  return code;
}

// A masked digit is stored as 0, and a code is never empty.
void StoreCode(Memory entry, const radio::ToneCode& code) {
  const Memory digits = entry.Sub(kCodeDigits);
  digits.CopyFrom(code.digits);
  for (int i = 0; i < radio::kLongestCode; ++i) {
    if ((code.mask & radio::DigitMaskBit(i)) != 0) digits.SetNibble(i, 0);
  }
  if (digits.GetNibble(0) == kEndOfCode) digits.SetNibble(0, 0);
}

void PackFiveToneFields(Memory entry, int index, const WorkRecord& record) {
  PackFields(entry, kFiveToneFields, record);
  if (index == kGroupEntry) return;
  // Bit 0 of the mask has no place in the entry: a mask of 0x82 is stored as 0x41 and read back
  // with the opposite shift.
  entry.Set(kDigitMask, record.code.mask >> kDigitMask.low);
  StoreCode(entry, record.code);
}

void PackTwoToneFields(const Radio& radio, int index, const WorkRecord& record) {
  const Memory entry = radio.image.Sub(kDecodeEntries[index]);
  // PackFields has already written these two bits from the record, so this must come after it.
  entry.Restore(radio.initial.Sub(kDecodeEntries[index]), kIdDecode, kItem85);
  if (index == kGroupEntry) return;
  entry.Set(kGroupCall, std::min(record.t2gcallChoice, 1));
  // Entry 0 is the group entry without tones, so entry 1 has the first pair.
  StoreTwoTones(radio.image.Sub(kTwoTones[index - 1]), record.twoTones);
}

}  // namespace

WorkRecord UnpackCodeEntry(ConstMemory image, Model model, int index) {
  const ConstMemory entry = image.Sub(kCodeEntries[index]);
  WorkRecord record{.name = image.Get(kCodeNames[index]), .code = ReadCode(entry, model)};
  UnpackFields(entry, kCodeFields, record);
  return record;
}

void PackCodeEntry(Memory image, int index, const WorkRecord& record) {
  const Memory entry = image.Sub(kCodeEntries[index]);
  StoreCode(entry, record.code);
  PackFields(entry, kCodeFields, record);
  PackName(image, kCodeNames[index], record);
}

bool IsSingleTone(const WorkRecord& record) {
  return ConstMemory(record.code.digits).GetNibble(1) == kEndOfCode;
}

void SetSingleTone(WorkRecord& record, bool single) {
  const Memory digits(record.code.digits);
  digits.SetNibble(0, 0);
  digits.SetNibble(1, 1);
  EndCodeAt(record.code, single ? 1 : kLongestLmrCode);
}

WorkRecord UnpackDecodeEntry(ConstMemory image, Model model, RecordId id) {
  const ConstMemory entry = image.Sub(kDecodeEntries[id.index]);
  const bool fiveTone = id.kind == RecordKind::kDecodeEntry5;
  WorkRecord record{.name = image.Get(kDecodeNames[id.index]),
                    .abcRef = DecodeAnswerBack(entry.Get(kAnswerBack))};
  UnpackFields(entry, kDecodeFields, record);
  if (fiveTone) UnpackFields(entry, kFiveToneFields, record);
  if (id.index == kGroupEntry) return record;
  if (fiveTone) {
    record.code = ReadCode(entry, model);
    record.code.mask = entry.Get(kDigitMask) << kDigitMask.low;
  } else {
    record.t2gcallChoice = entry.Get(kGroupCall);
    record.twoTones = ReadTwoTones(image.Sub(kTwoTones[id.index - 1]));
  }
  return record;
}

void PackDecodeEntry(const Radio& radio, RecordId id, const WorkRecord& record) {
  // The display shows either the caller's ID or the entry's name.
  WorkRecord stored = record;
  // Must come before the packing below, so that the flag goes out as 0 and the name as blanks; the
  // caller's record is untouched.
  if (stored.idDecFlag != 0) stored.nameFlag = 0;

  const Memory entry = radio.image.Sub(kDecodeEntries[id.index]);
  PackFields(entry, kDecodeFields, stored);
  PackName(radio.image, kDecodeNames[id.index], stored);
  entry.Set(kAnswerBack, EncodeAnswerBack(id, stored.abcRef));
  if (id.index == kGroupEntry) entry.Restore(radio.initial.Sub(kDecodeEntries[id.index]), kItem89);
  if (id.kind == RecordKind::kDecodeEntry5) {
    PackFiveToneFields(entry, id.index, stored);
  } else {
    PackTwoToneFields(radio, id.index, stored);
  }
}

Block DecodeEntryBytes(int index) {
  const Block entry = kDecodeEntries[index];
  // Packing the group entry leaves its first four bytes alone: if it began at byte 100, its own
  // would start at 104.
  const int foreign = index == kGroupEntry ? kCodeDigits.size : 0;
  return {.byte = entry.byte + foreign, .size = entry.size - foreign};
}

}  // namespace zarn::series
