#include "trunk/model/board_text.h"

#include "support/decimal.h"
#include "support/hex.h"
#include "support/text.h"
#include "trunk/model/normalise.h"
#include "trunk/model/result_code.h"

namespace zarn::trunk {
namespace {

constexpr support::Table kLines{.byte = 0, .size = 2, .count = kBoardSize / 2};
constexpr int kLineDigits = 2 * kLines.size;
// With its line end, a line fills at most 254 characters: a longer one is damaged.
constexpr int kLongestLine = 253;

// Whatever stands behind the digits is ignored, but a line that stops at them was cut off.
std::optional<LoadFailure> TakeLine(std::string_view line, bool hasLineEnd, BoardText& board) {
  if (line.starts_with('*')) {
    return LoadFailure{LoadFault::kErrorReport,
                       CloneResultCode(support::LeadingInteger(line.substr(1)))};
  }
  const int length = support::Count(line);
  const bool isWhole = length + (hasLineEnd ? 1 : 0) > kLineDigits;
  const auto bytes = support::HexToBytes(line.substr(0, kLineDigits));
  if (!isWhole || length > kLongestLine || !bytes) return LoadFailure{LoadFault::kBadLine};
  if (board.lines == kLines.count) return LoadFailure{LoadFault::kExtraLines};
  support::Memory(board.memory).Sub(kLines[board.lines++]).CopyFrom(*bytes);
  return std::nullopt;
}

std::string FormatBoardLine(support::ConstMemory bytes) {
  return support::BytesToHex(bytes.Bytes()) + "\n";
}

}  // namespace

BoardText ParseBoardText(std::string_view text) {
  text = support::WithoutEndOfText(text);
  BoardText board;
  const auto lines = support::SplitLines(text);
  for (const std::string& line : lines) {
    if (line.empty() || line.starts_with('\r')) break;
    const bool hasLineEnd = &line != &lines.back() || text.ends_with('\n');
    board.failure = TakeLine(line, hasLineEnd, board);
    if (board.failure) break;
  }
  return board;
}

BoardText ReadInitialBoardText(std::string_view text) {
  BoardText initial = ParseBoardText(text);
  if (initial.failure) return {.failure = initial.failure};
  if (initial.lines < kLines.count) return {.failure = LoadFailure{LoadFault::kMissingLines}};
  return initial;
}

support::Result<BoardMemory, LoadFailure> ReadBoardText(std::string_view text,
                                                        const BoardText& initial) {
  BoardText board = ParseBoardText(text);
  if (board.failure) return *board.failure;
  // A damaged initial file vouches for no line: repairs from it would spoil good data.
  const int expected = initial.failure ? 0 : initial.lines;
  if (board.lines > expected) return LoadFailure{LoadFault::kExtraLines};
  if (board.lines < expected || board.lines == 0) return LoadFailure{LoadFault::kMissingLines};
  NormaliseBoard(board.memory, initial.memory);
  return board.memory;
}

std::string WriteBoardText(support::Memory memory, support::ConstMemory initial) {
  NormaliseBoard(memory, initial);
  std::string text;
  for (int line = 0; line < kLines.count; ++line) text += FormatBoardLine(memory.Sub(kLines[line]));
  return text;
}

std::string_view ReportFileError(LoadFault fault) {
  switch (fault) {
    case LoadFault::kUnreadable: return "Rfrerr";
    case LoadFault::kExtraLines: return "Rovmap";
    case LoadFault::kMissingLines: return "Rsmap";
    case LoadFault::kBadLine:
    case LoadFault::kErrorReport: break;
  }
  return "Rdpaterr";
}

}  // namespace zarn::trunk
