/*
 * Turns squelch tones and digital codes into text and back. Tones are handled as whole tenths of a
 * hertz, which makes the list search an exact integer comparison.
 */
#include "radio/model/squelch.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

constexpr std::size_t kCodeDigits = 3;

}  // namespace

// 670 gives " 67.0" and 1035 gives "103.5".
std::string ToneText(int tenths) { return support::Format("%3d.%d", tenths / 10, tenths % 10); }

std::optional<int> FindTone(std::span<const int> tones, std::string_view text) {
  const auto tenths = support::ParseFixedDecimal(text, 1);
  if (!tenths || !support::Contains(text, ".")) return std::nullopt;
  const auto found = std::ranges::find(tones, *tenths);
  if (found == tones.end()) return std::nullopt;
  return static_cast<int>(found - tones.begin());
}

std::string SquelchCodeText(SquelchCode code) {
  return support::Format("%d%d%d%s", code.number / 64 % 8, code.number / 8 % 8, code.number % 8,
                         code.inverted ? "I" : "N");
}

std::optional<SquelchCode> ParseSquelchCode(std::string_view text) {
  // The added "N" supplies the default polarity: "023" becomes "023N", while "023I" becomes
  // "023IN" and its own letter is read first.
  const std::string typed = support::UpperText(support::Trim(text)) + 'N';
  // The first character that is no octal digit must be the fourth, so "23" and "0234" are both
  // refused.
  if (typed.find_first_not_of("01234567") != kCodeDigits) return std::nullopt;
  const char polarity = typed[kCodeDigits];
  if (polarity != 'N' && polarity != 'I') return std::nullopt;
  SquelchCode code{.inverted = polarity == 'I'};
  // "023" gives 2 x 8 + 3 = 19, and the highest code, "777", gives 511.
  for (const char digit : typed.substr(0, kCodeDigits)) code.number = code.number * 8 + digit - '0';
  return code;
}

}  // namespace zarn::radio
