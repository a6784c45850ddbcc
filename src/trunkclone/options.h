// The command line of the trunking transfer program.
#pragma once

#include <string>
#include <string_view>

#include "transfer/cloning_line.h"

namespace zarn::trunkclone {

// The board is told the mode by this number, in two digits.
enum class Mode { kNone = 0, kCheckCode = 1, kRead = 2, kWrite = 3 };

struct Options {
  std::string dataFile;
  std::string statusFile = "kvtr2.$$$";
  Mode mode = Mode::kNone;
  std::string accessCode;
  transfer::LineOptions line{.portSetting = "1:9600,N,8,1"};
  bool useScreen = true;
  bool showUsage = false;  // the arguments do not allow a job
};

// The letters of the options whose value is a path: the status file's.
constexpr std::string_view kPathOptions = "I";

Options ReadOptions(std::string_view commandLine);

std::string ModeText(Mode mode);

}  // namespace zarn::trunkclone
