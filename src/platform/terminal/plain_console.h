// A line console on standard input and output, be they a terminal or not.
#pragma once

#include <optional>

#include "platform/pc.h"
#include "platform/terminal/key_reader.h"
#include "platform/terminal/terminal_loan.h"

namespace zarn::platform {

class PlainConsole final : public LineConsole {
 public:
  PlainConsole(Duration escapeWait, const Clock& clock) : reader_(clock, escapeWait) {}

  support::Size ScreenSize() const override;
  void MoveCursor(support::Point place) override;
  void Write(std::string_view text) override;
  bool EscapePressed() override;
  void IgnoreInterrupts() override;

 private:
  bool ReachKeyboard();

  KeyReader reader_;
  std::optional<TerminalLoan> loan_;
};

}  // namespace zarn::platform
