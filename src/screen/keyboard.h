// Keys in the form that the programs work with, and the state of the modifiers around them.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/key.h"

namespace zarn::screen {

// What a key with a character becomes while Alt is down.
enum class AltCharacters { kCharacter, kKeyWord };

class Keyboard {
 public:
  explicit Keyboard(platform::Console& console, AltCharacters alt = AltCharacters::kCharacter)
      : console_(console), altCharacters_(alt) {}

  // The next key, or key::kNone; never waits. A key with a character is that character alone,
  // and Ctrl-E, -X, -S and -D are the arrow keys.
  platform::KeyCode GetKey();
  bool KeyWaiting() const;
  void PushBackKey(platform::KeyCode code) { pushedBack_ = {code}; }
  // Pushes back a key that is on its way to another reader; those met on the way only hand it on.
  void PassOnKey(platform::KeyCode code) { pushedBack_ = {code, true}; }
  // The key that GetKey gave last is on its way.
  bool KeyPassedOn() const { return passedOn_; }
  void FlushKeyboard();
  // Forgets the pushed-back key and every key that has come and not been read.
  void DiscardTypeAhead();
  // Sleeps until GetKey has something new to tell.
  void WaitForInput();

  // At the last GetKey: the modifiers that were held or came with the key.
  platform::ShiftFlags Flags() const { return flags_; }
  bool AltNewlyPressed() const { return altNewlyPressed_; }
  // The modifiers that are down at this moment, on a terminal that tells.
  platform::ShiftFlags Held() const { return console_.HeldModifiers(); }

  // Decide whether an Alt that is already down counts as newly pressed at the next GetKey.
  void IgnoreHeldAlt() { flags_.alt = Held().alt; }
  void RenewHeldAlt() { flags_.alt = false; }

 private:
  struct PushedBack {
    platform::KeyCode code = platform::key::kNone;
    bool passing = false;
  };

  platform::Console& console_;
  AltCharacters altCharacters_;
  PushedBack pushedBack_;
  bool passedOn_ = false;
  platform::ShiftFlags flags_;
  bool altNewlyPressed_ = false;
};

// The last keys typed, for recognising a typed code.
class KeyHistory {
 public:
  // A key without a character breaks any code.
  void Record(platform::KeyCode code);
  // The code is in upper case and in the order of typing. An empty one never matches.
  bool EndsWith(std::string_view code) const { return !code.empty() && keys_.ends_with(code); }
  void Clear() { keys_.clear(); }

 private:
  std::string keys_;
};

}  // namespace zarn::screen
