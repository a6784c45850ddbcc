// The line editor, which edits a text in place in the cell under the cursor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/items/item.h"
#include "editor/sheets/sheets.h"
#include "editor/text_file.h"
#include "screen/keyboard.h"
#include "screen/screen.h"

namespace zarn::editor {

enum class CharClass {
  kLetterOrDigit,
  kDigit,
  kDecimal,  // a digit or "."
  kName,     // a letter, a digit or "_"
  kPrintable,
  kHostName,  // a letter, a digit or any character of the code page's upper half
};

struct Field {
  // True for a character of the class, or one whose upper case stands in `extra`.
  bool Accepts(platform::KeyCode code) const;
  // The same, or Enter.
  bool OpensOn(platform::KeyCode code) const;

  int width;
  CharClass characters = CharClass::kDigit;
  std::string extra;
  std::string text;  // to start from: the plain value, without markup
  int cursor = 0;
  bool masked = false;        // an asterisk stands for each character
  bool programmable = false;  // PgUp and PgDn step through the programmable characters
};

// The programmable characters stand in a name as the codes 0x10 to 0x1F.
constexpr int kFirstProgrammable = 0x10;
constexpr int kProgrammableCount = 16;

// Markup that shows these as "A" to "P" in a colour of their own, and lower codes as a "*".
std::string FormatNameForDisplay(std::string_view name);

class LineEditor {
 public:
  // `opensMenu` tells whether an Alt key opens a menu of the bar. `refuseForeign` tells the user
  // that a character which the screen cannot show was not typed.
  LineEditor(screen::Keyboard& keyboard, screen::Screen& screen, Sheets& sheets,
             const TextFile& texts, std::function<bool(platform::KeyCode)> opensMenu,
             std::function<void()> refuseForeign)
      : keyboard_(keyboard),
        screen_(screen),
        sheets_(sheets),
        texts_(texts),
        opensMenu_(std::move(opensMenu)),
        refuseForeign_(std::move(refuseForeign)) {}

  // Edits until Enter, and gives the text filled to the field's width; nothing after Esc. A first
  // key that the field accepts replaces the text; any other only opens the field, and after a
  // refused character the next one typed, a blank too, still replaces it. Alt ends the edit
  // as Esc does; an Alt key that opens a menu is then passed on to the menu bar.
  std::optional<std::string> EditField(Sheet& sheet, const Field& field,
                                       platform::KeyCode firstKey);

 private:
  platform::CursorShape Shape() const;

  screen::Keyboard& keyboard_;
  screen::Screen& screen_;
  Sheets& sheets_;
  const TextFile& texts_;
  std::function<bool(platform::KeyCode)> opensMenu_;
  std::function<void()> refuseForeign_;
  bool inserting_ = true;
};

}  // namespace zarn::editor
