/*
 * Reads colour markup one token at a time. TakeToken shortens the caller's view as it goes,
 * VisibleText keeps the characters and drops the other tokens, and ApplyColour expects a colour
 * value that TakeToken has recognised.
 */
#include "screen/markup.h"

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::screen {
namespace {

constexpr char kEscape = '`';
constexpr char kOwnAttribute = 'Z';

bool IsRecordLetter(char c) { return c >= 'a' && c < 'a' + kColourCount; }

char TakeCharacter(std::string_view& text) {
  const char c = text.front();
  text.remove_prefix(1);
  return c;
}

}  // namespace

MarkupToken TakeToken(std::string_view& text) {
  using enum MarkupToken::Kind;
  const char first = TakeCharacter(text);
  if (first != kEscape) return {kCharacter, first};
  // A back-quote at the very end has nothing to act on and is dropped.
  if (text.empty()) return {kNothing, first};
  const char second = TakeCharacter(text);
  const bool isColour = IsRecordLetter(second) || support::FindCharIndex(kColourCodes, second) >= 0;
  return {isColour ? kColour : kCharacter, second};
}

Attribute ApplyColour(char colour, Attribute attribute, const ColourRecord& colours,
                      Attribute own) {
  if (colour == kOwnAttribute) return own;
  if (IsRecordLetter(colour)) return colours.Apply(colour - 'a', attribute);
  // The first kColourCount codes set the foreground and those behind them the background; the
  // other half of the attribute stays.
  const bool isForeground = support::FindCharIndex(kColourCodes, colour) < kColourCount;
  return (attribute & (isForeground ? kBackgroundMask : kForegroundMask)) |
         ColourCodeToAttr(colour);
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped.append(c == kEscape ? 2 : 1, c);
  return escaped;
}

std::string VisibleText(std::string_view text) {
  std::string visible;
  // Without a line break find gives npos, and substr then keeps the whole text.
  text = text.substr(0, text.find('\n'));
  while (!text.empty()) {
    const MarkupToken token = TakeToken(text);
    if (token.kind == MarkupToken::Kind::kCharacter) visible += token.value;
  }
  return visible;
}

int VisibleLength(std::string_view text) { return support::Count(VisibleText(text)); }

}  // namespace zarn::screen
