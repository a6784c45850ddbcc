#include "clone/options.h"

#include <optional>
#include <vector>

#include "platform/config.h"
#include "support/text.h"
#include "transfer/command_line.h"

namespace zarn::clone {
namespace {

using transfer::kOptionLength;
using transfer::ReadNumber;

// The fields behind the job letter. Those between version and wait have no effect.
enum JobField { kModelField = 0, kVersionField = 1, kWaitField = 5, kJobFields };

// "=NAME" stands for the contents of that environment variable.
std::string OptionValue(const std::string& text) {
  if (!text.starts_with('=')) return text;
  return platform::EnvironmentVariable(text.substr(1)).value_or("");
}

std::string CodeText(const std::string& field) {
  const std::string digits = support::PadLeft(std::to_string(ReadNumber(field)), kCodeDigits, '0');
  return digits.substr(digits.size() - kCodeDigits);
}

void ReadJob(const std::string& text, Options& options) {
  options.job = static_cast<Job>(text.front());
  std::vector<std::string> fields = support::Split(OptionValue(text.substr(1)), ',');
  fields.resize(kJobFields);
  if (!fields[kModelField].empty()) options.modelCode.model = CodeText(fields[kModelField]);
  if (!fields[kVersionField].empty()) options.modelCode.version = CodeText(fields[kVersionField]);
  if (!fields[kWaitField].empty()) options.waitPerBlock = ReadNumber(fields[kWaitField]) != 0;
}

void ReadOptionWithValue(const std::string& word, Options& options, std::optional<int>& portBase) {
  const std::string text = word.substr(kOptionLength);
  const std::string value = OptionValue(text);
  switch (word[1]) {
    case 'J': ReadJob(text, options); break;
    case 'C':
      if (!value.empty()) options.line.portSetting = value;
      break;
    case 'B':
      if (!value.empty()) options.line.preambleCount = ReadNumber(value);
      break;
    case 'P': portBase = value.empty() ? portBase.value_or(0) : ReadNumber(value); break;
    case 'T': break;  // the editors pass a timing number, but all waits go by the clock
    default: options.showBanner = true;
  }
}

int PortBaseOf(std::string_view portSetting) {
  if (support::Contains(portSetting, "1:")) return platform::PortBaseAddress(1);
  if (support::Contains(portSetting, "2:")) return platform::PortBaseAddress(2);
  return 0;
}

}  // namespace

Options ReadOptions(std::string_view commandLine) {
  Options options;
  std::optional<int> portBase;
  for (const std::string& word : transfer::SplitCommandLine(commandLine)) {
    if (!word.starts_with('/')) {
      options.exchangeFile = word;
    } else if (word == "/S") {
      options.useScreen = false;
    } else if (word.size() > kOptionLength) {
      ReadOptionWithValue(word, options, portBase);
    } else {
      options.showBanner = true;
    }
  }
  if (options.exchangeFile.empty()) options.showBanner = true;
  options.line.portBase = portBase.value_or(PortBaseOf(options.line.portSetting));
  return options;
}

}  // namespace zarn::clone
