/*
 * Runs programs as child processes, or in place of this one. Translate turns the DOS paths of a
 * command into host paths, and Run starts the result in its directory, waits for its end and
 * returns the exit status. RunShell shares Run, but takes the terminal back afterwards;
 * StartInPlace returns only when it fails.
 */
#include "platform/host/host_programs.h"

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/config.h"
#include "platform/host/descriptor.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

constexpr long kKilobyte = 1024;

struct HostCommand {
  std::vector<std::string> words;  // the program, then its arguments
  std::string directory;

  // The pointers lead into words, so this object must outlive them and words must not change
  // meanwhile. The closing null marks the end for exec: a program with one argument gives three
  // entries.
  std::vector<char*> Pointers() {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
  }
};

std::optional<HostCommand> Translate(Drives& drives, const Command& command) {
  const auto program = drives.ToHostPath(command.program);
  const auto directory = drives.ToHostPath(PathOf(command.directory));
  if (!program || !directory) return std::nullopt;
  HostCommand host{{*program}, *directory};
  // Each argument stays a word of its own; no shell splits or expands it.
  host.words.insert(host.words.end(), command.arguments.begin(), command.arguments.end());
  return host;
}

RunError StartError(int error) {
  return error == ENOMEM || error == EAGAIN ? RunError::kNoMemory : RunError::kCannotStart;
}

support::Result<int, RunError> Run(HostCommand command,
                                   const HostPrograms::Meanwhile& meanwhile = {}) {
  const std::vector<char*> words = command.Pointers();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  pid_t child = 0;
  // Changes the directory in the child only.
  int error = posix_spawn_file_actions_addchdir_np(&actions, command.directory.c_str());
  // The search through PATH applies only to a name without a slash, such as a shell named just
  // "bash".
  if (error == 0) error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return StartError(error);

  // An old kernel has no such descriptor.
  const Descriptor end(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
  // Without a descriptor this step is skipped, and the wait below does the whole job.
  if (end && meanwhile) meanwhile(end.Number());

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal that merely interrupts the wait must not leave the child uncollected.
    if (errno != EINTR) return RunError::kKilled;
  }
  // A program ended by a signal has no exit status.
  if (!WIFEXITED(status)) return RunError::kKilled;
  return WEXITSTATUS(status);
}

std::string ShellProgram() {
  std::string named = EnvironmentVariable("COMSPEC").value_or("");
  // A COMSPEC such as C:\COMMAND.COM names the DOS shell, so SHELL is tried next, then /bin/sh.
  if (!named.empty() && !support::UpperText(named).ends_with("COMMAND.COM")) return named;
  const std::string usual = EnvironmentVariable("SHELL").value_or("");
  return usual.empty() ? "/bin/sh" : usual;
}

// A shell makes itself the terminal's foreground, and does not undo that when it is killed.
void ReturnToForeground() {
  // Setting the foreground from a background group raises SIGTTOU, which would stop this program
  // unless ignored.
  const auto previous = std::signal(SIGTTOU, SIG_IGN);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  std::signal(SIGTTOU, previous);
}

}  // namespace

support::Result<int, RunError> HostPrograms::SpawnWait(const Command& command) {
  const std::optional<HostCommand> host = Translate(drives_, command);
  if (!host) return RunError::kCannotStart;
  return Run(*host, meanwhile_);
}

support::Result<int, RunError> HostPrograms::RunShell(const DirRecord& directory) {
  const auto hostDirectory = drives_.ToHostPath(PathOf(directory));
  if (!hostDirectory) return RunError::kCannotStart;
  // Asked before the shell runs, so that a program that was not in the foreground does not seize
  // it afterwards.
  const bool inForeground = tcgetpgrp(STDIN_FILENO) == getpgrp();
  const auto result = Run({{ShellProgram()}, *hostDirectory});
  if (inForeground) ReturnToForeground();
  return result;
}

RunError HostPrograms::StartInPlace(const Command& command) {
  std::optional<HostCommand> host = Translate(drives_, command);
  if (!host || chdir(host->directory.c_str()) != 0) return RunError::kCannotStart;
  const std::vector<char*> words = host->Pointers();
  execv(words[0], words.data());
  return StartError(errno);
}

long HostPrograms::FreeMemoryKilobytes() const {
  // Dividing first keeps the product small: pages of 4096 bytes count 4 each, so 1000 free pages
  // give 4000.
  return sysconf(_SC_AVPHYS_PAGES) * (sysconf(_SC_PAGESIZE) / kKilobyte);
}

}  // namespace zarn::platform
