// Keys as the BIOS names them: scan code times 256 plus character code.
#pragma once

#include <cstdint>

namespace zarn::platform {

// A key without a character has character code 0.
using KeyCode = std::uint16_t;

// The keys that the programs know by name. Those that have a character stand here as that
// character alone, which is how GetKey hands them on.
namespace key {
enum : KeyCode {
  kNone = 0,
  kBackspace = 8,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kAltX = 0x2D00,
  kF1 = 0x3B00,
  kF8 = 0x4200,
  kF9 = 0x4300,
  kHome = 0x4700,
  kUp = 0x4800,
  kPageUp = 0x4900,
  kLeft = 0x4B00,
  kRight = 0x4D00,
  kDown = 0x5000,
  kPageDown = 0x5100,
  kInsert = 0x5200,
  kDelete = 0x5300,
  kAltF4 = 0x6B00,
  // A character that the code page lacks, which no PC could have typed: where text is typed it
  // is refused with a message, elsewhere it does nothing.
  kForeign = 0xFF00,
};
}  // namespace key

struct ShiftFlags {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const ShiftFlags&) const = default;
};

struct KeyPress {
  KeyCode code = key::kNone;
  ShiftFlags flags;  // the modifiers that came with this key
  bool operator==(const KeyPress&) const = default;
};

// The character of Ctrl with an upper-case letter.
constexpr KeyCode CtrlKey(char letter) { return letter - 'A' + 1; }
// The key word of Alt with a letter (either case) or a digit; key::kNone for anything else.
KeyCode AltKey(char c);
// The upper-case letter or the digit of such a key word; any other key stays as it is.
KeyCode AltKeyToChar(KeyCode code);

}  // namespace zarn::platform
