// What each setting of the board shows, and what typing and the stepping keys make of it.
//
// Every function takes the whole board memory. Blanks in a typed text do not count, and a text
// that the setting cannot hold changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::trunk {

// Left-aligned in 16 columns. Typing no digit empties the code.
std::string DialCodeText(support::ConstMemory memory, int index);
void StoreDialCode(support::Memory memory, int index, std::string_view typed);

std::string GroupEntryText(support::ConstMemory memory, int index);
bool IsGroupEntryOff(support::ConstMemory memory, int index);
void StoreGroupEntry(support::Memory memory, int index, std::string_view typed);
// Between OFF and 0000; the permanent entry stays as it is.
void ToggleGroupEntry(support::Memory memory, int index);

// For the two codes, the long code and the range start.
std::string CodeText(support::ConstMemory memory, support::Block field);
void StoreCode(support::Memory memory, support::Block field, std::string_view typed);
// Takes all five digits or nothing.
void StoreLongCode(support::Memory memory, std::string_view typed);
// The range end follows: it becomes the same number, or OFF for 0.
void StoreRangeStart(support::Memory memory, std::string_view typed);

std::string RangeEndText(support::ConstMemory memory);
bool IsRangeEndOff(support::ConstMemory memory);
bool FitsRange(support::ConstMemory memory, int end);
void StoreRangeEnd(support::Memory memory, std::string_view typed);
// Between OFF and the range start.
void ToggleRangeEnd(support::Memory memory);

// The entry of the choice list; the one behind the last tone stands for an illegal byte.
int SystemToneIndex(support::ConstMemory memory);
void SetSystemTone(support::Memory memory, int index);
// An empty text counts as 0, here and for the parameter.
void StoreSystemTone(support::Memory memory, std::string_view typed);

std::string ParameterText(support::ConstMemory memory);
void StepParameter(support::Memory memory, int step);
void StoreParameter(support::Memory memory, std::string_view typed);

// A switch is in state 0 or 1; anything else counts as 0.
int StateIndex(support::ConstMemory memory, support::Byte field);
void SetState(support::Memory memory, support::Byte field, int index);
// A step forwards changes the state; a step back always gives state 0.
void StepState(support::Memory memory, support::Byte field, int step);

}  // namespace zarn::trunk
