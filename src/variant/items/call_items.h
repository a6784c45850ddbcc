// Rows' actions for the settings of selective calling.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "variant/items/cell.h"

namespace zarn::variant {

// The TX codes that an edition's image holds.
struct TxCodes {
  std::function<int(support::ConstMemory image)> count;
  // A code's digits and name, as they stand in the list. It counts from 0.
  std::function<std::string(const Cell& cell, int index)> describe;
};

// A code's number, and "L" for a long tone.
struct TxCodeReference {
  support::Byte at;
  TxCodes codes;
  bool flagNeedsCode = false;  // the "L" cannot be changed while there is no number
  std::string operator()(const Cell& cell) const;
};

std::string EditDtmfMemory(const Cell& cell, support::Memory memory);

// One of the first `levels` fixed answers or, in a PMR radio, a TX code.
struct AnswerBack {
  std::string_view listKey;
  support::Byte at;
  int levels;
  TxCodes codes;
  std::string operator()(const Cell& cell) const;
};

}  // namespace zarn::variant
