// The editors of settings that are more than a number or a choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "radio/items/value_editors.h"

namespace zarn::radio {

// The cell shows blanks for the characters outside 32..127; an edit keeps those of 128 and above.
struct Comment {
  support::Block at;
  std::string operator()(const Cell& cell) const;
};

struct BitRow {
  support::Bits at;
  std::string operator()(const Cell& cell) const;
};

// What the user typed into a DTMF memory of so many digits, for StoreDtmfText.
std::optional<std::string> TypeDtmf(const Cell& cell, const std::string& text, int length);

// One of the functions that a key of the radio can be given.
struct KeyChoice {
  std::string name;
  int code;
  std::optional<int> option;  // picking the function asks for this option too
  bool allowed;               // for this key, with the present settings
};

// A code that is not in the list counts as its first. A function that is not allowed shows the
// text of `errorKey`, and stepping passes over it.
std::string EditKeyFunction(const Cell& cell, support::Byte at,
                            const std::vector<KeyChoice>& functions, std::string_view errorKey);

}  // namespace zarn::radio
