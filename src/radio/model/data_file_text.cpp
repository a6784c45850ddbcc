#include "radio/model/data_file_text.h"

#include <algorithm>

#include "support/decimal.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using support::Count;

constexpr int kFieldLength = 4;  // of the model code, and of the version
constexpr int kFirstLineLength = 2 * kFieldLength;
constexpr std::string_view kBeforeComment = "\r\n#";
constexpr int kHeaderLines = 2;

constexpr int kErrorCodeBase = 100;
constexpr int kLargestErrorNumber = 899;  // keeps clear of the editors' own codes, from 1000 on

constexpr support::Word kLineAddress{0};
constexpr support::Byte kLineCount{2};
constexpr int kLineHeadBytes = 3;

}  // namespace

std::string FormatHeaderLines(std::string_view model, std::string_view version,
                              std::string_view comment) {
  return support::Format("%s%s\r\n#%s\r\n", model, version, support::PrintableText(comment));
}

std::string FormatDataLines(support::ConstMemory image, support::Block range) {
  std::string lines;
  for (int address = range.byte; address < range.End(); address += kBytesPerLine) {
    const int count = std::min(kBytesPerLine, range.End() - address);
    lines += support::Format("%04X%02X%s\r\n", address, count,
                             support::BytesToHex(image.Sub({address, count}).Bytes()));
  }
  return lines;
}

std::optional<int> ErrorReportCode(std::string_view file) {
  if (!file.starts_with('*')) return std::nullopt;
  const int number = std::min(support::LeadingInteger(file.substr(1)), kLargestErrorNumber);
  return std::max(number + kErrorCodeBase, 1);
}

std::optional<FileHeader> ParseFileHeader(std::string_view file) {
  if (Count(file) < kFirstLineLength) return std::nullopt;
  const std::string_view digits = file.substr(0, kFirstLineLength);
  const std::string_view rest = file.substr(kFirstLineLength);
  if (!support::IsHexText(digits) || !rest.starts_with(kBeforeComment)) return std::nullopt;
  return FileHeader{.model = std::string(digits.substr(0, kFieldLength)),
                    .version = std::string(digits.substr(kFieldLength)),
                    .rest = std::string(rest.substr(kBeforeComment.size()))};
}

FileLines SplitDataFile(std::string_view file) {
  file = support::WithoutEndOfText(file);
  std::vector<std::string> lines = support::SplitLines(file);
  if (Count(lines) < kHeaderLines) lines.resize(kHeaderLines);
  const std::string first = support::FitText(lines.front(), kFirstLineLength);
  return {.model = first.substr(0, kFieldLength),
          .version = first.substr(kFieldLength),
          .data = {lines.begin() + kHeaderLines, lines.end()},
          .cutOff = !file.ends_with('\n')};
}

std::optional<DataLine> ParseDataLine(std::string_view line) {
  const auto bytes = support::HexToBytes(line);
  if (!bytes || Count(*bytes) < kLineHeadBytes) return std::nullopt;
  const support::ConstMemory head(*bytes);
  if (head.Get(kLineCount) != Count(*bytes) - kLineHeadBytes) return std::nullopt;
  return DataLine{.address = head.Get(kLineAddress),
                  .bytes = {bytes->begin() + kLineHeadBytes, bytes->end()}};
}

}  // namespace zarn::radio
