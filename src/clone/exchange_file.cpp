#include "clone/exchange_file.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/arithmetic.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::clone {
namespace {

using transfer::Error;
using transfer::PendingError;

constexpr char kComment = '#';
constexpr int kBlankRadioText = 16;  // a read does not learn the radio's text
constexpr int kTimingValue = 9999;

constexpr std::pair<int, std::string_view> kErrorTextTable[] = {
    {1, "Clone terminated"},     {24, "Device timeout"},         {25, "Device fault"},
    {27, "Out of paper"},        {51, "Internal error"},         {52, "Bad file name or number"},
    {53, "File not found"},      {57, "Device I/O error"},       {58, "File already length"},
    {61, "Disk full"},           {64, "Bad file name"},          {67, "Too many files"},
    {68, "Device unavailable"},  {70, "Permisson denied"},       {71, "Disk not ready"},
    {72, "Disk-media error"},    {75, "Path/File access error"}, {76, "Path not found"},
    {77, "CLONE error"},         {78, "Illegal format file"},    {80, "CLONE error(format)"},
    {81, "CLONE error(noecho)"}, {82, "CLONE error(noreply)"},
};

std::string_view ErrorText(Error error) {
  for (const auto& [number, text] : kErrorTextTable) {
    if (number == static_cast<int>(error)) return text;
  }
  return {};
}

// An empty line is a block of no bytes at address 0.
std::optional<MemoryBlock> ParseDataLine(std::string_view line) {
  auto block = support::HexToBytes(line.empty() ? "000000" : line);
  return block && IsWhole(*block) ? block : std::nullopt;
}

support::Result<BlockTable, Error> ParseImage(std::string_view text, const ModelCode& code) {
  std::vector<std::string> lines = support::SplitLines(text);
  std::erase_if(lines, [](const std::string& line) { return line.starts_with(kComment); });
  BlockTable blocks;
  if (lines.empty()) return blocks;
  if (lines.front() != code.Text()) return Error::kIllegalFile;
  lines.erase(lines.begin());

  if (support::Count(lines) > kMostBlocks) return Error::kIllegalFile;
  for (const std::string& line : lines) {
    std::optional<MemoryBlock> block = ParseDataLine(line);
    if (!block) return Error::kIllegalFile;
    blocks.push_back(std::move(*block));
  }
  return blocks;
}

std::string HeaderLines(const ModelCode& code, const std::string& radioText) {
  return code.Text() + "\r\n" + kComment + radioText;
}

}  // namespace

ExchangeFile::ExchangeFile(platform::Drives& drives, StatusLine& status, std::string name)
    : drives_(drives), status_(status), name_(std::move(name)) {}

support::Result<BlockTable, Error> ExchangeFile::LoadWriteBlocks(const ModelCode& code) {
  const auto text = drives_.ReadFile(name_, platform::FileMode::kText);
  if (!text) return transfer::ErrorOf(text.Error());
  status_.ShowStatus("Loading ...");
  return ParseImage(*text, code);
}

PendingError ExchangeFile::SaveReadBlocks(const ModelCode& code, const BlockTable& blocks) {
  std::string text = HeaderLines(code, support::Repeat(' ', kBlankRadioText));
  for (const MemoryBlock& block : blocks) text += "\r\n" + support::BytesToHex(block);
  return WriteExchangeText(text);
}

PendingError ExchangeFile::SaveIdentity(const Identity& identity) {
  return WriteExchangeText(HeaderLines(identity.code, identity.text));
}

PendingError ExchangeFile::SaveTimingValue() {
  return WriteExchangeText(support::Format(" %d", kTimingValue));
}

PendingError ExchangeFile::SaveErrorReport(Error error) {
  return WriteExchangeText(
      support::Format("*%03d\r\n%s", static_cast<int>(error), ErrorText(error)));
}

// Binary, because the radio's text holds bytes of flags, and any of them may look like an LF.
PendingError ExchangeFile::WriteExchangeText(const std::string& text) {
  status_.ShowStatus("Saving ...");
  return transfer::ErrorOf(drives_.WriteFile(name_, text + "\r\n", platform::FileMode::kBinary));
}

}  // namespace zarn::clone
