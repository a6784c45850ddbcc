// What passes between the exchange file and the radio: its identity and blocks of its memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarn::clone {

constexpr int kCodeDigits = 4;

// Two texts of decimal digits.
struct ModelCode {
  std::string model = "0000";
  std::string version = "0000";
  std::string Text() const { return model + version; }
};

struct Identity {
  ModelCode code;
  std::string text;  // any bytes below F0
};

// A block as file and line both hold it:  address high | address low | count | count data bytes
using MemoryBlock = std::vector<std::uint8_t>;

// In the order in which the blocks came, or are to go.
using BlockTable = std::vector<MemoryBlock>;
constexpr int kMostBlocks = 8192;

// Whether the block has its address, its count and just that many data bytes.
bool IsWhole(const MemoryBlock& block);

}  // namespace zarn::clone
