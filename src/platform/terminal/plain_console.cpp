#include "platform/terminal/plain_console.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "platform/terminal/code_page.h"
#include "platform/terminal/painter.h"

namespace zarn::platform {

support::Size PlainConsole::ScreenSize() const {
  return isatty(STDOUT_FILENO) != 0 ? TerminalSize() : support::Size{};
}

void PlainConsole::MoveCursor(support::Point place) {
  if (isatty(STDOUT_FILENO) != 0) WriteAll(STDOUT_FILENO, CursorAddress(place));
}

void PlainConsole::Write(std::string_view text) { WriteAll(STDOUT_FILENO, ToTerminalText(text)); }

bool PlainConsole::EscapePressed() {
  if (!ReachKeyboard()) return false;
  bool pressed = false;
  while (const std::optional<InputEvent> event = reader_.Next()) {
    const auto* press = std::get_if<KeyPress>(&*event);
    if (press != nullptr && press->code == key::kEscape) pressed = true;
  }
  return pressed;
}

// The keys of a job in the foreground are not ours. Where the program that started us has keys
// coming at once already, the terminal is its loan, and stays as it is.
bool PlainConsole::ReachKeyboard() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground > 0 && foreground != getpgrp()) return false;
  if (!loan_ && (modes.c_lflag & ICANON) != 0) {
    loan_.emplace(Dialect{}, SignalKeys::kOn);
    loan_->TakeKeyboard();
  }
  return true;
}

void PlainConsole::IgnoreInterrupts() {
  for (const int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGHUP}) {
    std::signal(signal, SIG_IGN);
  }
}

}  // namespace zarn::platform
