// The machine that a program is handed when it starts. A test hands it another.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/console.h"
#include "platform/drives.h"
#include "platform/programs.h"
#include "platform/serial_port.h"
#include "support/geometry.h"

namespace zarn::platform {

// The command line without the program's own name.
using Arguments = std::span<const std::string>;

struct FullScreenPc {
  const Config& config;
  Clock& clock;
  Drives& drives;
  Programs& programs;
  Console& console;
};

// The console of a program that writes plain lines. It needs no terminal, and leaves the screen
// of a program that started it alone.
class LineConsole {
 public:
  virtual ~LineConsole() = default;

  // 0 by 0 when the output goes to no terminal.
  virtual support::Size ScreenSize() const = 0;
  // Does nothing when the output goes to no terminal.
  virtual void MoveCursor(support::Point place) = 0;
  // Code page 437; CR and LF move the cursor.
  virtual void Write(std::string_view text) = 0;
  // Takes all keys typed so far, without waiting, and tells whether Esc was among them.
  virtual bool EscapePressed() = 0;
  // From now on neither a key nor the closing of the terminal ends or stops the program.
  virtual void IgnoreInterrupts() = 0;
};

struct TransferPc {
  Clock& clock;
  Drives& drives;
  SerialPorts& ports;
  LineConsole& console;
};

// What main does: builds the real machine, runs the program on it and gives its exit status.
// Without a terminal a full-screen program is not run: that is said, and the status is 1.
int RunProgram(int argc, char** argv, int (*program)(const FullScreenPc&, Arguments));
int RunProgram(int argc, char** argv, int (*program)(const TransferPc&, Arguments));

}  // namespace zarn::platform
