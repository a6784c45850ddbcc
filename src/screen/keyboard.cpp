/*
 * Turns console keys into the codes that programs work with, and remembers the last characters
 * typed. A pushed-back key goes before the console's keys. GetKey renews the modifier state and
 * the passed-on mark that readers ask for afterwards.
 */
#include "screen/keyboard.h"

#include <utility>

#include "support/text.h"

namespace zarn::screen {
namespace {

namespace key = platform::key;
using platform::CtrlKey;
using platform::KeyCode;

constexpr KeyCode kCharacterMask = 0xFF;
constexpr std::size_t kLongestCode = 64;

KeyCode ControlKeyToArrow(KeyCode code) {
  switch (code) {
    case CtrlKey('E'): return key::kUp;
    case CtrlKey('X'): return key::kDown;
    case CtrlKey('S'): return key::kLeft;
    case CtrlKey('D'): return key::kRight;
    default: return code;
  }
}

}  // namespace

KeyCode Keyboard::GetKey() {
  const PushedBack pushedBack = std::exchange(pushedBack_, {});
  platform::KeyPress press{pushedBack.code};
  passedOn_ = pushedBack.passing;
  if (press.code == key::kNone) press = console_.TakeKey().value_or(press);

  const platform::ShiftFlags held = Held();
  const bool altBefore = flags_.alt;
  flags_ = {held.shift || press.flags.shift, held.ctrl || press.flags.ctrl,
            held.alt || press.flags.alt};
  // True at one GetKey while Alt stays down, since flags_.alt then remembers it.
  altNewlyPressed_ = flags_.alt && !altBefore;

  const KeyCode character = press.code & kCharacterMask;
  const bool keepsWord = flags_.alt && altCharacters_ == AltCharacters::kKeyWord;
  // A low byte of 0 means a key without a character, so the whole code is kept for it.
  return ControlKeyToArrow(character == 0 || keepsWord ? press.code : character);
}

bool Keyboard::KeyWaiting() const {
  return pushedBack_.code != key::kNone || console_.KeyWaiting();
}

void Keyboard::FlushKeyboard() {
  console_.TakeKey();
  pushedBack_ = {};
}

void Keyboard::DiscardTypeAhead() {
  console_.DiscardTypeAhead();
  pushedBack_ = {};
}

void Keyboard::WaitForInput() {
  // The console does not know of a pushed-back key and would sleep on in spite of it.
  if (!KeyWaiting()) console_.WaitForInput(std::nullopt);
}

void KeyHistory::Record(KeyCode code) {
  if (keys_.size() == kLongestCode) keys_.erase(0, 1);
  // A key without a character leaves a zero byte here, which stands between the letters of a code.
  keys_ += static_cast<char>(support::UpperChar(code & kCharacterMask));
}

}  // namespace zarn::screen
