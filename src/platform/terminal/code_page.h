// Code page 437 and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarn::platform {

// The letters and signs beyond ASCII, which no name of the programs' own rules holds.
constexpr std::uint8_t kUpperHalf = 0x80;
constexpr bool IsUpperHalf(char character) {
  return static_cast<std::uint8_t>(character) >= kUpperHalf;
}

// Appends the character's picture in UTF-8. Control codes have pictures too, so none gets through.
void AppendGlyph(std::string& text, std::uint8_t character);
// The same for a text whose CR and LF are to move the cursor.
std::string ToTerminalText(std::string_view text);

// ASCII stays as it is, and the upper half becomes its letters and signs in UTF-8: the host's
// spelling of a text that was typed on the screen.
std::string ToUtf8(std::string_view text);
// Back from UTF-8, as the screen shows a host's name. A character that the code page lacks, and a
// byte that is no UTF-8, become "_", the mark that a DOS name has for what it cannot hold; a name
// is shown in full that way, where a refusal would leave it unnamed.
std::string FromUtf8(std::string_view text);
// The screen's spelling of a host's name that differs from it and spells it back whole: an alias
// that was typed into a host path or a shell. Nothing for any other name: one with a character
// that the code page lacks would, as "_", name another file.
std::optional<std::string> ScreenSpelling(std::string_view text);

// ASCII stays as it is. Nothing for a character that a PC keyboard cannot type.
std::optional<std::uint8_t> ToCodePage(char32_t codePoint);

}  // namespace zarn::platform
