// The PC's text screen, keyboard and speaker, as a full-screen program sees them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/clock.h"
#include "platform/key.h"
#include "support/geometry.h"

namespace zarn::platform {

struct ScreenCell {
  std::uint8_t character = ' ';  // code page 437
  std::uint8_t attribute = 0;    // background colour times 16 plus foreground colour
  bool operator==(const ScreenCell&) const = default;
};

enum class CursorShape { kHidden, kNormal, kLarge };

struct Cursor {
  support::Point place;
  CursorShape shape = CursorShape::kHidden;
  bool operator==(const Cursor&) const = default;
};

class Console {
 public:
  virtual ~Console() = default;

  // At this moment; WaitForInput returns when it changes.
  virtual support::Size ScreenSize() const = 0;
  // Puts a whole picture, row by row, at the top left of the screen. It stays there, also across
  // a resize or a suspension, until the next one. Takes the terminal if it was released.
  virtual void Show(support::Size size, std::span<const ScreenCell> cells, Cursor cursor) = 0;
  // Gives colour number 0..15 one of the 64 EGA colours; other numbers change nothing.
  virtual void SetPaletteRegister(int number, int colour) = 0;

  // Gives the terminal back as it was found, until the next Show.
  virtual void Release() = 0;
  // Releases the terminal and writes a text that is still there when the program has ended.
  virtual void PutConsoleText(std::string_view text) = 0;
  // Ends the program at once.
  [[noreturn]] virtual void Exit(int status) = 0;

  // The keyboard holds at most one key, and only WaitForInput puts one there or changes the held
  // modifiers. A burst of keys thus arrives one by one, each when the program is ready for it.
  virtual bool KeyWaiting() const = 0;
  virtual std::optional<KeyPress> TakeKey() = 0;
  // Always none on a terminal that does not report the modifier keys by themselves.
  virtual ShiftFlags HeldModifiers() const = 0;
  // Sleeps until a key waits, a modifier goes down or up, the screen's size changes, or the
  // deadline has come. The size is compared with the one that a call last returned for, so a change
  // that came while the program was busy counts too. After a change of size the old picture is
  // painted again at the next call, unless a Show of a new one comes first.
  virtual void WaitForInput(std::optional<Instant> deadline) = 0;
  // Forgets the waiting key, all that was typed behind it and the held modifiers.
  virtual void DiscardTypeAhead() = 0;

  // Starts a tone; the caller waits out its duration.
  virtual void Sound(int hertz) = 0;
};

// Writes "*Error: " and the reason, and ends the program with status 1.
[[noreturn]] void FatalError(Console& console, std::string_view reason);

}  // namespace zarn::platform
