#include "trunk/model/fields.h"

#include <algorithm>
#include <optional>

#include "support/decimal.h"
#include "support/text.h"
#include "trunk/model/board.h"
#include "trunk/model/digits.h"

namespace zarn::trunk {
namespace {

using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Count;
using support::Memory;

constexpr char kOffText[] = "OFF ";
constexpr int kDialCodeDigits = 2 * board::kDialCodes.size;
constexpr int kDialCodeFill = 15;
constexpr int kGroupEntryDigits = 2 * board::kGroupEntries.size;
constexpr int kParameterDigits = 2;

std::optional<std::string> TypedDigits(std::string_view typed, int fewest, int most) {
  std::string digits = support::RemoveSpaces(typed);
  if (Count(digits) < fewest || Count(digits) > most || !IsDigitText(digits)) return std::nullopt;
  return digits;
}

void StoreNumber(Memory memory, Byte field, int count, std::string_view typed) {
  const std::string digits = support::RemoveSpaces(typed);
  const int value = support::LeadingInteger(digits);
  if (IsDigitText(digits) && value < count) memory.Set(field, value);
}

void CopyRangeStartToEnd(Memory memory) {
  memory.Sub(board::kRangeEnd).CopyFrom(memory.Sub(board::kRangeStart));
}

}  // namespace

std::string DialCodeText(ConstMemory memory, int index) {
  std::string text = PackedDigitsText(memory.Sub(board::kDialCodes[index]));
  if (text.back() == kNoDigit) text.clear();
  text.erase(0, text.find_first_not_of(kNoDigit));
  return support::PadText(text, kDialCodeDigits);
}

void StoreDialCode(Memory memory, int index, std::string_view typed) {
  if (const auto digits = TypedDigits(typed, 0, kDialCodeDigits)) {
    SetPackedDigits(memory.Sub(board::kDialCodes[index]), *digits, kDialCodeFill);
  }
}

std::string GroupEntryText(ConstMemory memory, int index) {
  if (IsGroupEntryOff(memory, index)) return kOffText;
  return PackedDigitsText(memory.Sub(board::kGroupEntries[index]));
}

bool IsGroupEntryOff(ConstMemory memory, int index) {
  return IsOff(memory.Sub(board::kGroupEntries[index]));
}

void StoreGroupEntry(Memory memory, int index, std::string_view typed) {
  if (const auto digits = TypedDigits(typed, 1, kGroupEntryDigits)) {
    SetPackedDigits(memory.Sub(board::kGroupEntries[index]), *digits);
  }
}

void ToggleGroupEntry(Memory memory, int index) {
  if (index == board::kPermanentGroupEntry) return;
  const Memory entry = memory.Sub(board::kGroupEntries[index]);
  if (IsOff(entry)) {
    entry.Fill(0);
  } else {
    SetOff(entry);
  }
}

std::string CodeText(ConstMemory memory, Block field) { return DigitBytesText(memory.Sub(field)); }

void StoreCode(Memory memory, Block field, std::string_view typed) {
  if (const auto digits = TypedDigits(typed, 1, field.size)) {
    SetDigitBytes(memory.Sub(field), *digits);
  }
}

void StoreLongCode(Memory memory, std::string_view typed) {
  const auto digits = TypedDigits(typed, board::kLongCode.size, board::kLongCode.size);
  if (!digits) return;
  memory.Set(board::kLongCodeLead, 0);
  SetDigitBytes(memory.Sub(board::kLongCode), *digits);
}

void StoreRangeStart(Memory memory, std::string_view typed) {
  const auto digits = TypedDigits(typed, 1, board::kRangeStart.size);
  if (!digits) return;
  SetDigitBytes(memory.Sub(board::kRangeStart), *digits);
  if (support::LeadingInteger(*digits) == 0) {
    SetOff(memory.Sub(board::kRangeEnd));
  } else {
    CopyRangeStartToEnd(memory);
  }
}

std::string RangeEndText(ConstMemory memory) {
  return IsRangeEndOff(memory) ? kOffText : CodeText(memory, board::kRangeEnd);
}

bool IsRangeEndOff(ConstMemory memory) { return IsOff(memory.Sub(board::kRangeEnd)); }

bool FitsRange(ConstMemory memory, int end) {
  const int start = DigitBytesValue(memory.Sub(board::kRangeStart));
  return end >= start && end - start < kLongestRange;
}

void StoreRangeEnd(Memory memory, std::string_view typed) {
  const auto digits = TypedDigits(typed, 1, board::kRangeEnd.size);
  if (digits && FitsRange(memory, support::LeadingInteger(*digits))) {
    SetDigitBytes(memory.Sub(board::kRangeEnd), *digits);
  }
}

void ToggleRangeEnd(Memory memory) {
  if (IsRangeEndOff(memory)) {
    CopyRangeStartToEnd(memory);
  } else {
    SetOff(memory.Sub(board::kRangeEnd));
  }
}

int SystemToneIndex(ConstMemory memory) {
  return std::min(memory.Get(board::kSystemTone), kSystemToneCount);
}

void SetSystemTone(Memory memory, int index) {
  memory.Set(board::kSystemTone, support::Limit(index, 0, kSystemToneCount - 1));
}

void StoreSystemTone(Memory memory, std::string_view typed) {
  StoreNumber(memory, board::kSystemTone, kSystemToneCount, typed);
}

std::string ParameterText(ConstMemory memory) {
  return support::FormatNumberRight(memory.Get(board::kParameter), kParameterDigits, '0');
}

void StepParameter(Memory memory, int step) {
  const int value = memory.Get(board::kParameter);
  memory.Set(board::kParameter, support::Wrap(value + step, kParameterCount));
}

void StoreParameter(Memory memory, std::string_view typed) {
  StoreNumber(memory, board::kParameter, kParameterCount, typed);
}

int StateIndex(ConstMemory memory, Byte field) { return memory.Get(field) == 1 ? 1 : 0; }

void SetState(Memory memory, Byte field, int index) { memory.Set(field, index == 1 ? 1 : 0); }

void StepState(Memory memory, Byte field, int step) {
  SetState(memory, field, StateIndex(memory, field) + step);
}

}  // namespace zarn::trunk
