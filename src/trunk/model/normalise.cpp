#include "trunk/model/normalise.h"

#include <algorithm>
#include <string>

#include "trunk/model/board.h"
#include "trunk/model/digits.h"
#include "trunk/model/fields.h"

namespace zarn::trunk {
namespace {

using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Memory;

constexpr Byte kSwitches[] = {board::kBusyChannel, board::kRadioKill, board::kOption1,
                              board::kOption2,     board::kOption3,   board::kOption4,
                              board::kOption5};
constexpr Block kDigitByteFields[] = {board::kCode1, board::kCode2, board::kRangeStart,
                                      board::kRangeEnd, board::kLongCode};

void RepairNumber(Memory memory, ConstMemory initial, Byte field, int count) {
  if (memory.Get(field) >= count) memory.Restore(initial, field);
}

void RepairDigitBytes(Memory field, ConstMemory initial) {
  for (int i = 0; i < field.Size(); ++i) field.Restore(initial, support::Nibble(2 * i));
  if (std::ranges::max(field.Bytes()) > kLargestDigit) field.CopyFrom(initial);
}

void RepairRange(Memory memory) {
  const Memory end = memory.Sub(board::kRangeEnd);
  if (!FitsRange(memory, DigitBytesValue(end))) SetOff(end);
}

void RepairGroupEntries(Memory memory, ConstMemory initial) {
  for (int index = 0; index < board::kGroupEntries.count; ++index) {
    const Block entry = board::kGroupEntries[index];
    const std::string digits = PackedDigitsText(memory.Sub(entry));
    if (digits.back() == kNoDigit && index != board::kPermanentGroupEntry) {
      SetOff(memory.Sub(entry));
    } else if (!IsDigitText(digits)) {
      memory.Restore(initial, entry);
    }
  }
}

void RepairDialCodes(Memory memory, ConstMemory initial) {
  for (int index = 0; index < board::kDialCodes.count; ++index) {
    const Block code = board::kDialCodes[index];
    std::string digits = PackedDigitsText(memory.Sub(code));
    digits.erase(0, digits.find_first_not_of(kNoDigit));
    if (digits.empty() || !IsDigitText(digits)) memory.Restore(initial, code);
  }
}

}  // namespace

void NormaliseBoard(Memory memory, ConstMemory initial) {
  for (const Block fixed : board::kFixedBytes) memory.Restore(initial, fixed);
  RepairNumber(memory, initial, board::kSystemTone, kSystemToneCount);
  RepairNumber(memory, initial, board::kParameter, kParameterCount);
  for (const Byte field : kSwitches) memory.Set(field, std::min(memory.Get(field), 1));
  for (const Block field : kDigitByteFields)
    RepairDigitBytes(memory.Sub(field), initial.Sub(field));
  RepairRange(memory);
  RepairGroupEntries(memory, initial);
  RepairDialCodes(memory, initial);
}

}  // namespace zarn::trunk
