// The PC's screen, keyboard and speaker on the terminal of standard input and output.
#pragma once

#include <optional>

#include "platform/console.h"
#include "platform/terminal/dialect.h"
#include "platform/terminal/key_reader.h"
#include "platform/terminal/painter.h"
#include "platform/terminal/palette.h"
#include "platform/terminal/terminal_loan.h"

namespace zarn::platform {

// Ctrl-C is no key, and Ctrl-Z suspends the program. When the terminal closes, the program ends.
class TerminalConsole final : public Console {
 public:
  TerminalConsole(const Dialect& dialect, Duration escapeWait, const Clock& clock);

  support::Size ScreenSize() const override;
  void Show(support::Size size, std::span<const ScreenCell> cells, Cursor cursor) override;
  void SetPaletteRegister(int number, int colour) override;
  void Release() override;
  void PutConsoleText(std::string_view text) override;
  [[noreturn]] void Exit(int status) override;

  bool KeyWaiting() const override { return waiting_.has_value(); }
  std::optional<KeyPress> TakeKey() override;
  ShiftFlags HeldModifiers() const override { return held_; }
  void WaitForInput(std::optional<Instant> deadline) override;
  void DiscardTypeAhead() override;

  void Sound(int hertz) override;

  // Sleeps until the descriptor is readable, and leaves the keys to someone else.
  void KeepPictureUntil(int descriptor);

 private:
  void Paint();
  // After a resize or a suspension, what the terminal shows and its size are not known.
  void NoticeDisturbance();
  // These two tell whether the program has something new to see.
  bool Accept(const KeyPress& press);
  bool Accept(ShiftFlags held);
  // True when the descriptor has become readable.
  bool Sleep(int descriptor, std::optional<Instant> deadline);

  Dialect dialect_;
  const Clock& clock_;
  TerminalLoan loan_;

  Palette palette_;
  Picture picture_;
  std::optional<Painter> painter_;
  bool repaintDue_ = false;
  mutable std::optional<support::Size> size_;  // read when it is first asked for
  support::Size waitedIn_;                     // when a wait last ended for a new size

  KeyReader reader_;
  std::optional<KeyPress> waiting_;
  ShiftFlags held_;
};

}  // namespace zarn::platform
