/*
 * Runs a real program as a child process on a terminal and follows its output on an emulated
 * screen. Output is read when the test sends or waits, and Receive passes each piece to both
 * output_ and screen_. The waiting calls are built on WaitUntil, which also notices the program's
 * end. Once status_ is set, the process is gone or was never started, and its number must not be
 * used any more.
 */
#include "harness/terminal_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "harness/terminal_keys.h"

namespace zarn::harness {
namespace {

using platform::Duration;
using platform::Instant;

constexpr int kCannotStart = 127;
// Shells count in the same way: a program killed by signal 9 gives 128 + 9 = 137.
constexpr int kEndedBySignal = 128;
// How often a condition that does not depend on the output is looked at.
constexpr std::chrono::milliseconds kGlance{5};

std::vector<std::string> EnvironmentOf(const Launch& launch) {
  std::map<std::string, std::string> variables = launch.environment;
  // emplace leaves an existing name alone, so the launch's own variables win over this TERM, and
  // both win over the inherited environment. The names skipped below can therefore still be set by
  // the launch.
  variables.emplace("TERM", "xterm-256color");
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string line = *entry;
    const std::string name = line.substr(0, line.find('='));
    if (name.starts_with("ZARN_") || name == "COMSPEC" || name == "COLORTERM") continue;
    variables.emplace(name, line.substr(line.find('=') + 1));
  }
  std::vector<std::string> lines;
  for (const auto& [name, value] : variables) lines.push_back(name + '=' + value);
  return lines;
}

// The pointers lead into the words themselves, which must outlive them unchanged. posix_spawnp
// needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In a session of its own, whose controlling terminal is the first one that it opens.
std::optional<pid_t> Spawn(const Launch& launch, const char* terminal) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  // Ignored signals stay ignored across exec, so without this the program could inherit a deaf ear
  // from the test runner.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminal, O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());

  std::vector<std::string> command = launch.command;
  std::vector<std::string> environment = EnvironmentOf(launch);
  pid_t process = 0;
  // Both temporary pointer lists live until the end of this full expression, thus for the whole
  // call.
  const int error = posix_spawnp(&process, command.at(0).c_str(), &actions, &attributes,
                                 Pointers(command).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

TerminalSession::TerminalSession(const Launch& launch) : screen_(launch.size) {
  // The size is set before the program starts, so that it finds the right one when it first asks.
  terminal_.Resize(launch.size);
  asked_ = clock_.Now();
  const std::optional<pid_t> process = Spawn(launch, terminal_.Path().c_str());
  process_ = process.value_or(0);
  if (!process) status_ = kCannotStart;
}

TerminalSession::~TerminalSession() {
  // After a failed start process_ is 0, and kill with 0 would hit the test's own process group.
  if (status_) return;
  // The program leads its own session and group, so the negative number reaches its children in
  // that group too. The wait then clears away the dead process.
  kill(-process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

void TerminalSession::Type(std::string_view keys) { SendBytes(TerminalBytes(keys)); }

// A program takes no more of a long burst while its output is not read.
void TerminalSession::SendBytes(std::string_view bytes) {
  if (!bytes.empty()) asked_ = clock_.Now();
  const Instant deadline = clock_.Now() + kPatience;
  while (!bytes.empty() && clock_.Now() < deadline) {
    // Send may take just part of the bytes; the rest is tried again until kPatience is over.
    bytes.remove_prefix(terminal_.Send(bytes));
    if (!bytes.empty()) Receive(clock_.Now() + kGlance);
  }
}

void TerminalSession::Resize(support::Size size) {
  screen_.Resize(size);
  terminal_.Resize(size);
}

void TerminalSession::Signal(int signal) const {
  // The system may give the number of a reaped process to another one.
  if (!status_) kill(process_, signal);
}

bool TerminalSession::WaitUntil(const std::function<bool()>& condition, Duration patience) {
  const Instant deadline = clock_.Now() + patience;
  while (!condition()) {
    // The condition is asked before this, so it may still be met by the last output of a program
    // that has ended.
    if (status_ || clock_.Now() >= deadline) return false;
    Receive(std::min(deadline, clock_.Now() + kGlance));
    // The exit is noticed before the remaining output is drained. What the program wrote just
    // before its end is thus on the screen when the condition is next asked.
    NoticeExit();
    while (clock_.Now() < deadline && Receive(clock_.Now())) continue;
  }
  return true;
}

bool TerminalSession::WaitFor(std::string_view text, Duration patience) {
  return WaitUntil([&] { return screen_.Shows(text); }, patience);
}

bool TerminalSession::WaitUntilGone(std::string_view text, Duration patience) {
  return WaitUntil([&] { return !screen_.Shows(text); }, patience);
}

void TerminalSession::Settle(Duration quiet) {
  // Each piece of output starts the quiet time anew; the deadline bounds this for a program that
  // never stops writing.
  const Instant deadline = clock_.Now() + kPatience;
  while (clock_.Now() < deadline && Receive(clock_.Now() + quiet)) continue;
}

std::optional<int> TerminalSession::WaitForExit(Duration patience) {
  return WaitUntil([this] { return status_.has_value(); }, patience) ? status_ : std::nullopt;
}

bool TerminalSession::TerminalGivenBack() const {
  return terminal_.HasFirstModes() && !screen_.OnAlternateScreen() && screen_.Cursor();
}

bool TerminalSession::Receive(Instant deadline) {
  const std::string bytes = terminal_.Receive(deadline);
  if (!bytes.empty()) answered_ = clock_.Now();
  output_ += bytes;
  screen_.Feed(bytes);
  return !bytes.empty();
}

void TerminalSession::NoticeExit() {
  int status = 0;
  // With WNOHANG the result is 0 while the program still runs, and status_ stays empty.
  if (waitpid(process_, &status, WNOHANG) != process_) return;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
}

}  // namespace zarn::harness
