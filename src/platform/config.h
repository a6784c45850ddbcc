// The installation's settings: the NAME=value lines of ZARN.CFG in the program directory, each
// of which the environment variable ZARN_<NAME> overrides.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace zarn::platform {

struct Config {
  std::array<std::string, 2> comPorts;  // the host's devices behind COM1 and COM2
  std::string printer;                  // a device or a file, relative to the start directory
  std::string makerWord;                // in upper case; when empty, nothing opens maker mode
  std::string accessCode;
};

// The directory is a host path.
Config ReadConfig(const std::string& programDirectory);

std::optional<std::string> EnvironmentVariable(const std::string& name);

}  // namespace zarn::platform
