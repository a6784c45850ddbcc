// The editors of plain settings. The records are rows' actions, with their places in Cell::memory;
// the functions serve items that keep their value in some other way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/items/values.h"
#include "radio/model/choice_code.h"
#include "support/memory.h"

namespace zarn::radio {

using editor::Cell;
using editor::Value;

// The higher bit counts 2, wherever it lies.
Value TwoBits(support::Memory memory, support::Bit high, support::Bit low);
// The value with these bits inverted.
Value Inverted(Value value, int mask = 1);
// The place in the list of the choice that the stored code stands for.
Value Coded(Value code, const ChoiceCode& table);

// A bit or neighbouring bits that hold the place of a choice in its list.
struct BitChoice {
  std::string_view listKey;
  support::Bits at;
  bool inverted = false;
  std::optional<int> count;  // when it is less than the list's
  std::string operator()(const Cell& cell) const;
};

constexpr BitChoice OnOff(support::Bit at) { return {"m_onof", at}; }

struct TwoBitChoice {
  std::string_view listKey;
  support::Bit high;
  support::Bit low;
  int count;
  bool lowInverted = false;
  std::string operator()(const Cell& cell) const;
};

struct CodedChoice {
  std::string_view listKey;
  support::Bits at;
  ChoiceCode table;
  std::string operator()(const Cell& cell) const;
};

// One of the five beep levels.
struct StepChoice {
  std::string_view listKey;
  support::Byte at;
  std::string operator()(const Cell& cell) const;
};

// The byte divided by the scale, with three decimals. "OFF" may be typed for 0.
struct RealValue {
  support::Byte at;
  double scale;
  bool zeroIsOff = false;
  int width = 7;
  std::string operator()(const Cell& cell) const;
};

struct ByteNumber {
  support::Byte at;
  bool complement = false;
  std::string operator()(const Cell& cell) const;
};

struct HexDigit {
  support::Bits at;
  int max;
  std::string operator()(const Cell& cell) const;
};

// Steps round through the range, or takes a typed number, limited to it. Gives the number,
// right-aligned in the width.
std::string EditRangedNumber(const Cell& cell, const Value& value, int low, int high, int width);

// "1_3__": the highest bit first. A character toggles its bit, and Space all of them.
std::string EditBitRow(const Cell& cell, const Value& value, int count);

// The name that the user typed, filled to the length of the old one.
std::optional<std::string> TypeName(const Cell& cell, const std::string& name);

// A five-tone code in four bytes; one that is to be received has a mask too.
std::string FormatToneCode(const Cell& cell, support::Memory digits,
                           const std::optional<Value>& mask = std::nullopt);

// Dashes. The editing keys show the message, which is a text.
std::string ItemNotAvailable(const Cell& cell, std::string_view message);

// Enter, Space or Backspace.
bool IsEditingKey(platform::KeyCode code);

template <typename AnyCell>
AnyCell SpaceAsEnter(AnyCell cell) {
  if (cell.key == platform::key::kSpace) cell.key = platform::key::kEnter;
  return cell;
}

// As editor::TypeInto, with Space counting as Enter.
std::optional<std::string> TypeIntoOnSpace(const Cell& cell, const editor::Field& field);

}  // namespace zarn::radio
