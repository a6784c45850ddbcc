// Borrowing the user's terminal, and giving it back whichever way the program ends or stops.
#pragma once

#include "platform/host/descriptor.h"
#include "platform/terminal/dialect.h"
#include "support/geometry.h"

namespace zarn::platform {

// Whether Ctrl-C, Ctrl-\ and Ctrl-Z become signals.
enum class SignalKeys { kOn, kOff };

// Signals know no objects, so a program has only one loan at a time.
class TerminalLoan {
 public:
  TerminalLoan(const Dialect& dialect, SignalKeys signalKeys);
  TerminalLoan(const TerminalLoan&) = delete;
  TerminalLoan& operator=(const TerminalLoan&) = delete;
  ~TerminalLoan();

  // Keys come at once and are not echoed.
  void TakeKeyboard();
  // The keyboard, and the alternate screen as well.
  void TakeScreen();
  bool HasScreen() const;
  void GiveBack();

  // Readable after a resize or a suspension, until WasDisturbed has told of it.
  int DisturbanceDescriptor() const { return disturbance_.Number(); }
  bool WasDisturbed();

 private:
  Descriptor disturbance_;
};

// Of the terminal on standard output; a PC's usual size where it tells none.
support::Size TerminalSize();

}  // namespace zarn::platform
