/*
 * Translates between characters and Alt key words, both ways through one table of keyboard rows.
 */
#include "platform/key.h"

#include <string_view>

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

// Scan codes rise along each row of the keyboard.
struct KeyboardRow {
  int firstScanCode;
  std::string_view characters;
};

constexpr KeyboardRow kAltRows[] = {
    {0x78, "1234567890"}, {0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}};

}  // namespace

KeyCode AltKey(char c) {
  for (const KeyboardRow& row : kAltRows) {
    const int place = support::FindCharIndex(row.characters, support::UpperChar(c));
    // For 'x' the row starts at 0x2C and the place is 1, which gives 0x2D00, kAltX.
    if (place >= 0) return (row.firstScanCode + place) << 8;
  }
  return key::kNone;
}

KeyCode AltKeyToChar(KeyCode code) {
  // Words from AltKey have a low byte of 0, so others pass unchanged.
  if ((code & 0xFF) != 0) return code;
  for (const KeyboardRow& row : kAltRows) {
    const int place = (code >> 8) - row.firstScanCode;
    if (place >= 0 && place < support::Count(row.characters)) return row.characters[place];
  }
  return code;
}

}  // namespace zarn::platform
