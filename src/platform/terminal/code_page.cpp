#include "platform/terminal/code_page.h"

namespace zarn::platform {
namespace {

constexpr std::uint8_t kDelete = 0x7F;
constexpr std::uint8_t kUpperHalf = 0x80;

constexpr std::u16string_view kControlGlyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u16string_view kUpperGlyphs =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(kControlGlyphs.size() == ' ' && kUpperGlyphs.size() == kUpperHalf);

char16_t GlyphOf(std::uint8_t character) {
  if (character < ' ') return kControlGlyphs[character];
  if (character >= kUpperHalf) return kUpperGlyphs[character - kUpperHalf];
  return character == kDelete ? u'⌂' : character;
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
    text += static_cast<char>(0xE0 | glyph >> 12);
    text += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (glyph & 0x3F));
}

std::string ToTerminalText(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      shown += c;
    } else {
      AppendGlyph(shown, c);
    }
  }
  return shown;
}

std::string ToUtf8(std::string_view text) {
  std::string spelt;
  for (const char c : text) {
    if (static_cast<std::uint8_t>(c) < kUpperHalf) {
      spelt += c;
    } else {
      AppendGlyph(spelt, c);
    }
  }
  return spelt;
}

std::optional<std::uint8_t> ToCodePage(char32_t codePoint) {
  if (codePoint < kUpperHalf) return codePoint;
  for (std::size_t i = 0; i < kUpperGlyphs.size(); ++i) {
    if (kUpperGlyphs[i] == codePoint) return kUpperHalf + i;
  }
  return std::nullopt;
}

}  // namespace zarn::platform
