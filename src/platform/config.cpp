#include "platform/config.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/host/files.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

// A comment behind a value has a blank in front of its "#".
std::string ValueOf(std::string_view text) {
  const std::string value = support::Trim(text);
  return support::Trim(value.substr(0, std::min(value.find(" #"), value.find("\t#"))));
}

// A line of comment begins with "#", so it never gives a name that is asked for.
std::map<std::string, std::string> ParseLines(std::string_view text) {
  std::map<std::string, std::string> values;
  for (const std::string& line : support::SplitLines(text)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    values[support::UpperText(support::Trim(line.substr(0, equals)))] =
        ValueOf(line.substr(equals + 1));
  }
  return values;
}

}  // namespace

Config ReadConfig(const std::string& programDirectory) {
  const auto text = ReadHostFile(JoinHostPath(programDirectory, "ZARN.CFG"));
  const auto lines = ParseLines(text ? *text : "");
  const auto value = [&lines](const std::string& name, const std::string& fallback) {
    const auto line = lines.find(name);
    return EnvironmentVariable("ZARN_" + name)
        .value_or(line == lines.end() ? fallback : line->second);
  };
  return {.comPorts = {value("COM1", "/dev/ttyS0"), value("COM2", "/dev/ttyS1")},
          .printer = value("PRN", "PRINTER.TXT"),
          .makerWord = support::UpperText(value("MAKER_WORD", "")),
          .accessCode = value("ACCESS_CODE", "")};
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

}  // namespace zarn::platform
