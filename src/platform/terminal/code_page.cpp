/*
 * Translates between code page 437 bytes and UTF-8 through two glyph tables, one for the control
 * codes and one for the upper half. On the way out, each byte is looked up and encoded, unless the
 * caller's predicate keeps it as it stands. On the way in, one character at a time is decoded and
 * searched for in the upper table, whose index gives the code in both directions.
 */
#include "platform/terminal/code_page.h"

#include <array>
#include <bit>

namespace zarn::platform {
namespace {

constexpr std::uint8_t kDelete = 0x7F;
constexpr char kUnknown = '_';

constexpr std::u16string_view kControlGlyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view kUpperGlyphs =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
// GlyphOf indexes both tables without a check of its own, so a glyph lost or added here must fail
// the build.
static_assert(kControlGlyphs.size() == ' ' && kUpperGlyphs.size() == kUpperHalf);

char16_t GlyphOf(std::uint8_t character) {
  if (character < ' ') return kControlGlyphs[character];
  if (character >= kUpperHalf) return kUpperGlyphs[character - kUpperHalf];
  return character == kDelete ? u'⌂' : character;
}

struct Decoded {
  std::size_t length;
  std::optional<char32_t> codePoint;  // nothing for a byte that begins no character
};

// A longer form than the character needs is no UTF-8 either: a name would hide a "/" or "." in it.
Decoded DecodeCharacter(std::string_view text) {
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  const auto first = static_cast<std::uint8_t>(text.front());
  const std::size_t length = std::countl_one(first);
  if (length == 0) return {1, first};
  // A stray 10xxxxxx byte, five or more leading ones, and a character cut off by the end of the
  // text each use up one byte, so decoding resumes at the next.
  if (length == 1 || length >= kSmallest.size() || length > text.size()) return {1};
  // The shift binds before the mask. For C3 A9 the length is 2, the mask 0x1F and the first part
  // 3; the next byte makes it 3 << 6 | 0x29 = 0xE9, "é".
  char32_t codePoint = first & 0x7F >> length;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if (std::countl_one(next) != 1) return {1};
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  if (codePoint < kSmallest[length]) return {1};
  return {length, codePoint};
}

}  // namespace

// UTF-8 is 0xxxxxxx, or 110xxxxx 10xxxxxx, or 1110xxxx 10xxxxxx 10xxxxxx.
void AppendGlyph(std::string& text, std::uint8_t character) {
  const char16_t glyph = GlyphOf(character);
  if (glyph < 0x80) {
    text += static_cast<char>(glyph);
    return;
  }
  if (glyph < 0x800) {
    text += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    // Three bytes are enough for a char16_t glyph: "█", 0x2588, becomes E2 96 88.
    text += static_cast<char>(0xE0 | glyph >> 12);
    text += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (glyph & 0x3F));
}

namespace {

// Each character as it stands where `kept` says so, else as its picture in UTF-8.
template <class Kept>
std::string WithGlyphs(std::string_view text, Kept kept) {
  std::string spelt;
  for (const char c : text) {
    if (kept(c)) {
      spelt += c;
    } else {
      AppendGlyph(spelt, c);
    }
  }
  return spelt;
}

}  // namespace

std::string ToTerminalText(std::string_view text) {
  return WithGlyphs(text, [](char c) { return c == '\r' || c == '\n'; });
}

std::string ToUtf8(std::string_view text) {
  return WithGlyphs(text, [](char c) { return !IsUpperHalf(c); });
}

std::string FromUtf8(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const Decoded decoded = DecodeCharacter(text);
    const std::optional<std::uint8_t> character =
        decoded.codePoint ? ToCodePage(*decoded.codePoint) : std::nullopt;
    shown += character ? static_cast<char>(*character) : kUnknown;
    text.remove_prefix(decoded.length);
  }
  return shown;
}

std::optional<std::string> ScreenSpelling(std::string_view text) {
  std::string shown = FromUtf8(text);
  // Plain ASCII fails the first test. A character that became "_" comes back as "_" and fails the
  // second.
  if (shown == text || ToUtf8(shown) != text) return std::nullopt;
  return shown;
}

std::optional<std::uint8_t> ToCodePage(char32_t codePoint) {
  if (codePoint < kUpperHalf) return codePoint;
  for (std::size_t i = 0; i < kUpperGlyphs.size(); ++i) {
    if (kUpperGlyphs[i] == codePoint) return kUpperHalf + i;
  }
  return std::nullopt;
}

}  // namespace zarn::platform
