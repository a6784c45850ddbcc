// The lines of a data file, which initial files and exchange files share. Each ends with CR LF.
//
//   17050200                                 model code and version
//   #Comment                                 of fixed length
//   0030100123456789ABCDEF0123456789ABCDEF   address, count, bytes
//
// In place of all this, the transfer program may leave an error report: "*" and a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/memory.h"

namespace zarn::radio {

constexpr std::string_view kMakerText = "ZARN Inc";
// Any radio answers to it.
constexpr std::string_view kAnyVersion = "0000";
constexpr int kBytesPerLine = 16;

// The first two lines. The comment's unprintable characters become blanks.
std::string FormatHeaderLines(std::string_view model, std::string_view version,
                              std::string_view comment);
// Lines of 16 bytes that cover the range, the last one shorter if need be.
std::string FormatDataLines(support::ConstMemory image, support::Block range);

// The result code of an error report: its number plus 100. Nothing for any other file.
std::optional<int> ErrorReportCode(std::string_view file);

struct FileHeader {
  std::string model;    // four hexadecimal digits
  std::string version;  // likewise
  // All that follows the "#", line ends too: an identify answer has bytes of any value there.
  std::string rest;
};

// Nothing unless the file begins with eight hexadecimal digits, CR LF and "#".
std::optional<FileHeader> ParseFileHeader(std::string_view file);

struct FileLines {
  std::string model;  // the first line's characters 1 to 4, whatever they are
  std::string version;
  std::vector<std::string> data;  // from the third line on, without line ends
  bool cutOff = false;            // the last line has no line end
};

FileLines SplitDataFile(std::string_view file);

struct DataLine {
  int address = 0;
  std::vector<std::uint8_t> bytes;

  support::Block Range() const { return {address, support::Count(bytes)}; }
};

// Nothing unless the line is all hexadecimal digits and holds as many bytes as it says.
std::optional<DataLine> ParseDataLine(std::string_view line);

}  // namespace zarn::radio
