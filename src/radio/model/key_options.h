// Three of the functions that a radio's keys can be given have an option bit. Each has two codes,
// three apart; the radio is told which of the three are on a key at all.
#pragma once

#include "support/memory.h"

namespace zarn::radio {

constexpr int kKeyOptions = 3;
constexpr support::Byte kKeyOptionByte{0x050};

// The option counts from 1, as behind the "%" in a list of key functions, and is limited to 1..3.
constexpr support::Bit KeyOptionBit(int option) {
  return {.byte = kKeyOptionByte.byte, .bit = 4 + support::Limit(option, 1, kKeyOptions)};
}

// Notes which of the functions from firstCode on the keys carry, and clears the others' options.
void DeriveKeyOptionBits(support::Memory image, support::Block keys, int firstCode);

}  // namespace zarn::radio
