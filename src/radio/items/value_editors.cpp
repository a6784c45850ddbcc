#include "radio/items/value_editors.h"

#include <algorithm>

#include "editor/dialogs/messages.h"
#include "radio/model/digits.h"
#include "support/decimal.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

namespace key = platform::key;
using editor::CharClass;
using editor::EditChoice;
using editor::StepOf;
using editor::TypeInto;
using editor::ValueAt;
using support::Count;
using support::Limit;

constexpr int kLargestByte = 255;
constexpr int kDecimals = 3;
constexpr double kHalfOfLastDecimal = 0.0005000001;
constexpr double kHalf = 0.5000001;
constexpr std::string_view kBitNames = "1234567890ABCDEF";

std::optional<double> ParseRealOrOff(const std::string& text) {
  const std::string word = support::UpperText(support::RemoveSpaces(text));
  return !word.empty() && std::string_view("OFF").starts_with(word) ? 0.0
                                                                    : support::ParseReal(word);
}

}  // namespace

Value TwoBits(support::Memory memory, support::Bit high, support::Bit low) {
  return {[=] { return (memory.Get(high) ? 2 : 0) + (memory.Get(low) ? 1 : 0); },
          [=](int value) {
            memory.Set(high, (value & 2) != 0);
            memory.Set(low, (value & 1) != 0);
          }};
}

Value Inverted(Value value, int mask) {
  return {[get = std::move(value.get), mask] { return get() ^ mask; },
          [set = std::move(value.set), mask](int number) { set(number ^ mask); }};
}

Value Coded(Value code, const ChoiceCode& table) {
  return {[get = std::move(code.get), table] { return table.Choice(get()); },
          [set = std::move(code.set), table](int choice) { set(table.Code(choice)); }};
}

std::string BitChoice::operator()(const Cell& cell) const {
  return EditChoice(cell, listKey, Inverted(ValueAt(cell.memory, at), inverted ? 1 : 0), count);
}

std::string TwoBitChoice::operator()(const Cell& cell) const {
  return EditChoice(cell, listKey, Inverted(TwoBits(cell.memory, high, low), lowInverted ? 1 : 0),
                    count);
}

std::string CodedChoice::operator()(const Cell& cell) const {
  return EditChoice(cell, listKey, Coded(ValueAt(cell.memory, at), table), table.count);
}

std::string StepChoice::operator()(const Cell& cell) const {
  const Value byte = ValueAt(cell.memory, at);
  return EditChoice(cell, listKey,
                    {[byte] { return FindStepIndex(byte.get()); },
                     [byte](int index) { byte.set(GetStepValue(index)); }},
                    Count(kStepValues));
}

std::string RealValue::operator()(const Cell& cell) const {
  const int byte = cell.memory.Get(at);
  const std::string number = support::FormatFixedPoint(byte / scale + kHalfOfLastDecimal,
                                                       width - kDecimals - 1, kDecimals);
  if (cell.key == key::kNone) return zeroIsOff && byte == 0 ? "OFF" : number;

  const auto typed =
      TypeIntoOnSpace(cell, {width, CharClass::kDecimal, "OF", support::Trim(number)});
  if (const auto value = typed ? ParseRealOrOff(*typed) : std::nullopt) {
    cell.memory.Set(at,
                    static_cast<int>(std::clamp<double>(*value * scale + kHalf, 0, kLargestByte)));
  }
  return {};
}

std::string ByteNumber::operator()(const Cell& cell) const {
  return EditRangedNumber(cell, Inverted(ValueAt(cell.memory, at), complement ? kLargestByte : 0),
                          0, kLargestByte, 3);
}

std::string HexDigit::operator()(const Cell& cell) const {
  const int digit = std::min(cell.memory.Get(at), max);
  const std::string text(1, support::kHexDigits[digit]);
  if (StepOf(cell.key) != 0) cell.memory.Set(at, support::Wrap(digit + StepOf(cell.key), max + 1));
  const auto typed = TypeInto(
      cell,
      {.width = 1, .extra = std::string(support::kHexDigits.substr(0, max + 1)), .text = text});
  if (const auto value = typed ? support::ParseHex(*typed) : std::nullopt) {
    cell.memory.Set(at, std::min(*value, max));
  }
  return text;
}

std::string EditRangedNumber(const Cell& cell, const Value& value, int low, int high, int width) {
  const int number = value.get();
  if (const int step = StepOf(cell.key); step != 0) {
    const bool inRange = number >= low && number <= high;
    const int firstStep = step > 0 ? low : high;
    value.set(inRange ? low + support::Wrap(number - low + step, high - low + 1) : firstStep);
  }
  const auto typed = TypeInto(cell, {.width = width, .text = std::to_string(number)});
  if (const auto entered = typed ? support::ParseInteger(*typed) : std::nullopt) {
    value.set(Limit(*entered, low, high));
  }
  return support::FormatNumberRight(value.get(), width);
}

std::string EditBitRow(const Cell& cell, const Value& value, int count) {
  std::string row(kBitNames.substr(0, count));
  const auto bitAt = [count](int place) { return 1 << (count - 1 - place); };
  const int typed = support::FindCharIndex(row, support::UpperChar(cell.key));
  if (typed >= 0) value.set(value.get() ^ bitAt(typed));
  if (cell.key == key::kSpace) value.set(value.get() != 0 ? 0 : (1 << count) - 1);

  const int bits = value.get();
  for (int place = 0; place < count; ++place) {
    if ((bits & bitAt(place)) == 0) row[place] = '_';
  }
  return row;
}

std::optional<std::string> TypeName(const Cell& cell, const std::string& name) {
  if (cell.key == key::kNone) return std::nullopt;
  return TypeInto(cell, {.width = Count(name),
                         .characters = CharClass::kName,
                         .extra = cell.tools.texts.Text("Dchr"),
                         .text = name,
                         .programmable = true});
}

std::string FormatToneCode(const Cell& cell, support::Memory digits,
                           const std::optional<Value>& mask) {
  const int groupDigit = cell.image.Get(kGroupDigit);
  const int oldMask = mask ? mask->get() : 0;
  const std::string text = ToneCodeText(digits, oldMask, groupDigit);
  const auto typed = TypeIntoOnSpace(
      cell, {.width = kLongestCode, .extra = mask ? "ABCDE*G+" : "ABCDE*G", .text = text});
  if (const auto code = typed ? ParseToneCode(*typed, groupDigit) : std::nullopt) {
    for (int i = 0; i < kLongestCode; ++i) {
      digits.SetNibble(i, support::ConstMemory(code->digits).GetNibble(i));
    }
    if (mask) mask->set(code->mask | (oldMask & DigitMaskBit(kLongestCode)));
  }
  return support::PadText(text, kLongestCode);
}

std::string ItemNotAvailable(const Cell& cell, std::string_view message) {
  if (IsEditingKey(cell.key)) cell.tools.messages.ShowMessage(message);
  return "`l" + support::Repeat('-', cell.width);
}

bool IsEditingKey(platform::KeyCode code) { return code == key::kEnter || StepOf(code) != 0; }

std::optional<std::string> TypeIntoOnSpace(const Cell& cell, const editor::Field& field) {
  return TypeInto(SpaceAsEnter(cell), field);
}

}  // namespace zarn::radio
