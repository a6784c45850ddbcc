// Case, blanks, widths and fields of single-byte texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn::support {

// These take a character or a key code, and know only ASCII whatever the locale.
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsPrintable(int c) { return c >= 32 && c <= 127; }
template <class Code>
constexpr Code UpperChar(Code c) {
  return c >= 'a' && c <= 'z' ? static_cast<Code>(c - 'a' + 'A') : c;
}

std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);

// Without blanks and tabs in front, and without those and line ends behind.
std::string Trim(std::string_view text);
// Trimmed, and without the blanks inside.
std::string RemoveSpaces(std::string_view text);
// With the replacement for every character outside 32..127.
std::string PrintableText(std::string_view text, char replacement = ' ');
// With a blank for every control character, below 32; those of 128 and above stay.
std::string BlankControlCharacters(std::string_view text);

// PadText and PadLeft leave a longer text as it is; FitText cuts it.
std::string PadText(std::string_view text, int width, char fill = ' ');
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string FitText(std::string_view text, int width, char fill = ' ');
std::string Repeat(char c, int count);

bool Contains(std::string_view text, std::string_view part);
// -1 when the text does not hold the character, or the code is no character at all.
int FindCharIndex(std::string_view text, int code);

std::vector<std::string> Split(std::string_view text, char separator);
// The lines without their LF or CR LF; a last line needs no line end.
std::vector<std::string> SplitLines(std::string_view text);
// Without the Ctrl-Zs that DOS editors leave behind the last line of a text.
std::string_view WithoutEndOfText(std::string_view text);

// A choice line is a row of fields separated by "@". A field that it lacks is empty.
std::vector<std::string> Choices(std::string_view line);
std::string ChoiceText(std::string_view line, int field);

}  // namespace zarn::support
