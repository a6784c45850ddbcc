// A built program on a pseudo-terminal, with a terminal emulator and a typist at the other end.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pseudo_terminal.h"
#include "harness/terminal_emulator.h"
#include "platform/host/system_clock.h"

namespace zarn::harness {

struct Launch {
  std::vector<std::string> command;  // the program's host path, then its arguments
  std::string directory = "/";
  // On top of TERM=xterm-256color and our own environment without its settings for the programs.
  std::map<std::string, std::string> environment;
  support::Size size{80, 25};
};

// The screen changes only while one of the methods sends or waits.
class TerminalSession {
 public:
  // Generous, since only a failing test waits that long.
  static constexpr platform::Duration kPatience = std::chrono::seconds(20);

  explicit TerminalSession(const Launch& launch);
  // Kills the program, and those that it has started, if it still runs.
  ~TerminalSession();

  // The keys are in the notation of ParseKeys, and go in one burst.
  void Type(std::string_view keys);
  void SendBytes(std::string_view bytes);
  void Resize(support::Size size);
  void Signal(int signal) const;
  // Closes the terminal, like a window that is shut.
  void HangUp() { terminal_.Close(); }

  // These give false when the time runs out or the program has ended without it.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                               platform::Duration patience = kPatience);
  [[nodiscard]] bool WaitFor(std::string_view text, platform::Duration patience = kPatience);
  [[nodiscard]] bool WaitUntilGone(std::string_view text, platform::Duration patience = kPatience);
  // Waits until the program has written nothing for that long.
  void Settle(platform::Duration quiet = std::chrono::milliseconds(100));
  // The exit status, or 128 plus the signal that ended it; nothing if it still runs.
  std::optional<int> WaitForExit(platform::Duration patience = kPatience);

  const TerminalEmulator& Screen() const { return screen_; }
  // Every byte that the program has written.
  const std::string& Output() const { return output_; }
  // From the start, or from the keys that were sent last, to the last byte of that output.
  platform::Duration ResponseTime() const { return answered_ - asked_; }
  // The modes, the screen and the cursor are as the program found them.
  bool TerminalGivenBack() const;
  pid_t Process() const { return process_; }

 private:
  // False when no output came before the deadline.
  bool Receive(platform::Instant deadline);
  void NoticeExit();

  platform::SystemClock clock_;
  TerminalEmulator screen_;
  PseudoTerminal terminal_;
  pid_t process_ = 0;
  std::optional<int> status_;
  std::string output_;
  platform::Instant asked_{};
  platform::Instant answered_{};
};

}  // namespace zarn::harness
