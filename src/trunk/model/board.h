// The memory of the OU-245 trunking board, and where each setting lies in it.
#pragma once

#include <array>
#include <cstdint>

#include "support/memory.h"

namespace zarn::trunk {

constexpr int kBoardSize = 198;
using BoardMemory = std::array<std::uint8_t, kBoardSize>;

constexpr int kSystemToneCount = 7;
constexpr int kParameterCount = 100;
// The range covers at most this many numbers, both its ends included.
constexpr int kLongestRange = 20;

namespace board {

// Numbers from 0 up to their counts above.
constexpr support::Byte kSystemTone{5};
constexpr support::Byte kParameter{25};

// Switches: 0 or 1.
constexpr support::Byte kBusyChannel{7};
constexpr support::Byte kRadioKill{33};
constexpr support::Byte kOption1{27};
constexpr support::Byte kOption2{11};
constexpr support::Byte kOption3{29};
constexpr support::Byte kOption4{31};
constexpr support::Byte kOption5{41};

// One decimal digit to a byte: 1234 is 01 02 03 04. The range end may be OFF, 00 00 00 0F.
constexpr support::Block kCode1{.byte = 12, .size = 4};
constexpr support::Block kCode2{.byte = 16, .size = 4};
constexpr support::Block kRangeStart{.byte = 20, .size = 4};
constexpr support::Block kRangeEnd{.byte = 44, .size = 4};
constexpr support::Block kLongCode{.byte = 35, .size = 5};
constexpr support::Byte kLongCodeLead{34};

// A GroupEntry has four packed digits: 1234 is 12 34, and OFF is 00 0F.
constexpr support::Table kGroupEntries{.byte = 50, .size = 2, .count = 16};
constexpr int kPermanentGroupEntry = 0;  // never OFF

// A DialCode has up to 16 packed digits, right-aligned: 407 is FF FF FF FF FF FF F4 07.
constexpr support::Table kDialCodes{.byte = 84, .size = 8, .count = 14};

// Never shown; they always hold what the initial file has there.
constexpr support::Block kFixedBytes[] = {
    {0, 5},  {6, 1},  {8, 3},  {24, 1}, {26, 1}, {28, 1}, {30, 1},
    {32, 1}, {34, 1}, {40, 1}, {42, 2}, {48, 2}, {82, 2}, {196, 2},
};

}  // namespace board
}  // namespace zarn::trunk
