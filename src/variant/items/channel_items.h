// Rows' actions for how channels are set up, selected and scanned.
#pragma once

#include <string>
#include <string_view>

#include "variant/items/cell.h"
#include "variant/model/tone_code_pair.h"

namespace zarn::variant {

// Two bits that hold 1 to 3. The first field of the section's lines is for the unused 0.
struct ChoiceFromOne {
  std::string_view listKey;
  support::Bits at;
  int listLine = 1;
  std::string operator()(const Cell& cell) const;
};

// One half of a ToneCodePair in Cell::memory.
struct SquelchTone {
  support::Block pair;
  Half half;
  std::string operator()(const Cell& cell) const;
};

// With or without banks, in the modes that the model has.
std::string EditChannelSelection(const Cell& cell);

// The scan lists of the row's channel; in brackets while its entry's bit is clear.
struct ScanMembership {
  support::Block planes;
  support::Bit included;
  std::string operator()(const Cell& cell) const;
};

struct ScanMode {
  support::Bits at;
  std::string operator()(const Cell& cell) const;
};

}  // namespace zarn::variant
