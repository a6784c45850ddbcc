// Colour markup inside a text: a back-quote and a colour code, or a back-quote and a letter "a"
// to "p" for an entry of the window's colour record. Behind a back-quote, any other character
// stands for itself.
#pragma once

#include <string>
#include <string_view>

#include "screen/colour.h"

namespace zarn::screen {

struct MarkupToken {
  enum class Kind { kCharacter, kColour, kNothing };
  Kind kind;
  char value;
};

// Takes one character or one colour change off a text that is not empty.
MarkupToken TakeToken(std::string_view& text);
// The attribute behind a colour change, in a window with these colours and this own attribute.
Attribute ApplyColour(char colour, Attribute attribute, const ColourRecord& colours, Attribute own);

// The text with its back-quotes doubled, so that it is shown as it is written.
std::string EscapeMarkup(std::string_view text);
// The characters that are shown of the text's first line, and their number.
std::string VisibleText(std::string_view text);
int VisibleLength(std::string_view text);

}  // namespace zarn::screen
