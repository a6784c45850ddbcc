/*
 * Edits codes, signed frequencies, digit flags and even times in a channel's or setting's memory.
 * The two code types share one path: the stored bytes become the field's text, StoreCode checks
 * what comes back, and the cell shows the bytes as they are afterwards.
 */
#include "radio/items/codes.h"

#include "radio/items/channel_editors.h"
#include "radio/model/digits.h"
#include "radio/model/frequency.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using support::Memory;

constexpr int kShortestEvenTime = 2;
constexpr int kLongestEvenTime = 30;

std::string CodeText(Memory code) { return support::BytesToHex(code.Bytes()); }

// A block of three bytes takes "123456" but not "1234", so a short entry never leaves a code half
// written. A field that gave no text is treated as an empty entry and fails in the same way.
void StoreCode(Memory code, const std::optional<std::string>& typed) {
  const auto bytes = support::HexToBytes(support::Trim(typed.value_or("")));
  if (bytes && support::Count(*bytes) == code.Size()) code.CopyFrom(*bytes);
}

}  // namespace

std::string DecimalCode::operator()(const Cell& cell) const {
  const Memory code = cell.memory.Sub(at);
  StoreCode(code, TypeIntoOnSpace(cell, {.width = 2 * at.size, .text = CodeText(code)}));
  return CodeText(code);
}

std::string HexCode::operator()(const Cell& cell) const {
  const Memory code = cell.memory.Sub(at);
  StoreCode(code, editor::TypeInto(
                      cell, {.width = 2 * at.size, .extra = "ABCDEF", .text = CodeText(code)}));
  return CodeText(code);
}

std::string SignedFrequency::operator()(const Cell& cell) const {
  const Memory frequency = cell.memory.Sub(at);
  const std::optional<std::string> shown = FormatSignedFrequency(frequency, sign);
  // A value that cannot be shown starts the field empty, so that "Irr" is not offered for editing.
  if (const auto typed = TypeFrequency(cell, shown.value_or(""), "+-")) {
    StoreSignedFrequency(frequency, *typed, reading);
  }
  return shown.value_or("Irr");
}

std::string DigitFlags::operator()(const Cell& cell) const {
  const support::Bits flags{.byte = at.byte, .low = 1, .width = kLongestCode};
  std::string row = EditBitRow(cell, editor::ValueAt(cell.memory, flags), kLongestCode);
  if (!digits) return row;
  const std::string code = ToneCodeText(cell.memory.Sub(*digits), 0, cell.image.Get(kGroupDigit));
  // The colour changes at the first blank of the code: with five digits, flags six and seven stand
  // out. A code without a blank puts the change behind the last flag.
  return row.insert(std::min(code.find(' '), code.size()), "`g") + "`Z";
}

std::string EvenTime::operator()(const Cell& cell) const {
  // Limits first and then rounds up, which cannot pass 30 because 30 is even: 0 becomes 2, 15
  // becomes 16 and 31 becomes 30. It runs before the edit for the stored value and after it for
  // the typed one, and so writes to memory even without a key.
  const auto makeEven = [&] {
    const int time = support::Limit(cell.memory.Get(at), kShortestEvenTime, kLongestEvenTime);
    cell.memory.Set(at, time + time % 2);
  };
  makeEven();
  std::string text = RealValue{at, 100}(cell);
  makeEven();
  return text;
}

}  // namespace zarn::radio
