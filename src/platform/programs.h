// Starting other programs, with an argument list and never through a shell.
#pragma once

#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "support/result.h"

namespace zarn::platform {

enum class RunError { kCannotStart, kNoMemory, kKilled };

struct Command {
  std::string program;                 // a DOS path; "X.EXE" and "X" both name the program X
  std::vector<std::string> arguments;  // without the program's own name
  DirRecord directory;                 // the program's current directory
};

// None of these touches the terminal: release it first for a program that needs the screen.
class Programs {
 public:
  virtual ~Programs() = default;

  // Waits for the program and gives its exit status.
  virtual support::Result<int, RunError> SpawnWait(const Command& command) = 0;
  // The same for the command shell: COMSPEC, where none or "COMMAND.COM" is the user's shell.
  virtual support::Result<int, RunError> RunShell(const DirRecord& directory) = 0;
  // Returns only when the program cannot take this one's place.
  virtual RunError StartInPlace(const Command& command) = 0;

  virtual long FreeMemoryKilobytes() const = 0;
};

}  // namespace zarn::platform
