#include "trunkclone/options.h"

#include "support/decimal.h"
#include "transfer/command_line.h"

namespace zarn::trunkclone {
namespace {

using transfer::kOptionLength;

constexpr int kModeDigits = 2;
constexpr std::string_view kLowestCode = "00000";
constexpr std::string_view kHighestCode = "99999";

Mode ReadMode(std::string_view text) {
  for (const Mode mode : {Mode::kCheckCode, Mode::kRead, Mode::kWrite}) {
    if (text.starts_with(ModeText(mode))) return mode;
  }
  return Mode::kNone;
}

void ReadOption(char letter, const std::string& value, Options& options) {
  switch (letter) {
    case 'I': options.statusFile = value; break;
    case 'J': options.mode = ReadMode(value); break;
    case 'A': options.accessCode = value.substr(0, kHighestCode.size()); break;
    case 'C': options.line.portSetting = value; break;
    case 'B': options.line.preambleCount = transfer::ReadNumber(value); break;
    case 'P': options.line.portBase = transfer::ReadNumber(value); break;
    case 'S':
      if (value.empty()) options.useScreen = false;
      break;
    case '?': options.showUsage = true; break;
    default: break;
  }
}

// The code is compared as text, not as a number: the board is the judge of it.
bool AllowsJob(const Options& options) {
  return options.accessCode >= kLowestCode && options.accessCode <= kHighestCode &&
         options.mode != Mode::kNone &&
         (options.mode == Mode::kCheckCode || !options.dataFile.empty());
}

}  // namespace

Options ReadOptions(std::string_view commandLine) {
  Options options;
  for (const std::string& word : transfer::SplitCommandLine(commandLine)) {
    if (!word.starts_with('/')) {
      options.dataFile = word;
    } else if (word.size() >= kOptionLength) {
      ReadOption(word[1], word.substr(kOptionLength), options);
    }
  }
  if (!AllowsJob(options)) options.showUsage = true;
  return options;
}

std::string ModeText(Mode mode) {
  return support::FormatNumberRight(static_cast<int>(mode), kModeDigits, '0');
}

}  // namespace zarn::trunkclone
