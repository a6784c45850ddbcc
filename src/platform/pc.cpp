#include "platform/pc.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/host/files.h"
#include "platform/host/host_ports.h"
#include "platform/host/host_programs.h"
#include "platform/host/signals.h"
#include "platform/host/system_clock.h"
#include "platform/terminal/plain_console.h"
#include "platform/terminal/terminal_console.h"

namespace zarn::platform {
namespace {

// The host tells which file it has started, also when that was found through PATH.
std::string ProgramDirectory() {
  const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  return HostParent(RealHostPath(started != nullptr ? started : "").value_or("/"));
}

// What both kinds of program stand on.
struct Host {
  Host(int argc, char** argv) : arguments(argv + std::min(argc, 1), argv + argc) {
    // A write that cannot be done is a failure to report, not the end of the program.
    DisregardSignals({SIGPIPE, SIGXFSZ});
  }

  std::vector<std::string> arguments;
  std::string programDirectory = ProgramDirectory();
  Config config = ReadConfig(programDirectory);
  Drives drives{RealHostPath(".").value_or(programDirectory), programDirectory, config};
  SystemClock clock;
  Duration escapeWait = EscapeWait(EnvironmentVariable("ESCDELAY"));
};

}  // namespace

int RunProgram(int argc, char** argv, int (*program)(const FullScreenPc&, Arguments)) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    WriteAll(STDERR_FILENO, "*Error: This program needs a terminal.\n");
    return EXIT_FAILURE;
  }
  Host host(argc, argv);
  const Dialect dialect = DialectOf(EnvironmentVariable("TERM").value_or(""),
                                    EnvironmentVariable("COLORTERM").value_or(""));
  TerminalConsole console(dialect, host.escapeWait, host.clock);
  HostPrograms programs(host.drives, [&console](int end) { console.KeepPictureUntil(end); });
  return program({host.config, host.clock, host.drives, programs, console}, host.arguments);
}

int RunProgram(int argc, char** argv, int (*program)(const TransferPc&, Arguments)) {
  Host host(argc, argv);
  HostPorts ports(host.config);
  PlainConsole console(host.escapeWait, host.clock);
  return program({host.clock, host.drives, ports, console}, host.arguments);
}

}  // namespace zarn::platform
