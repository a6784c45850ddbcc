// The board as text, in data files, the initial file and the exchange file alike: 99 lines of
// four hexadecimal digits, two bytes to a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/memory.h"
#include "support/result.h"
#include "trunk/model/board.h"

namespace zarn::trunk {

enum class LoadFault {
  kUnreadable,    // found by whoever fetches the text
  kBadLine,       // too short, too long, or not hexadecimal
  kErrorReport,   // a transfer program left a report in place of the data
  kExtraLines,    // more than the board or the initial file has
  kMissingLines,  // fewer than the initial file, or than the board, has
};

struct LoadFailure {
  LoadFault fault;
  int resultCode = 0;  // of an error report
};

// What a text supplied up to its end, an empty line or a failure; the other bytes are 0.
struct BoardText {
  BoardMemory memory{};
  int lines = 0;
  std::optional<LoadFailure> failure;
};

// Takes the bytes as they stand, but for the Ctrl-Z that may end a text.
BoardText ParseBoardText(std::string_view text);

// The initial file is good only when it holds every line of the board: from a shorter one the
// board's fixed bytes would be zeros, or those of the next line. A damaged one holds zeros.
BoardText ReadInitialBoardText(std::string_view text);

// The normalised board of a text that has as many lines as the initial file.
support::Result<BoardMemory, LoadFailure> ReadBoardText(std::string_view text,
                                                        const BoardText& initial);

// Normalises the board, in place, and gives its lines.
std::string WriteBoardText(support::Memory memory, support::ConstMemory initial);

// The key of the message for a failed load.
std::string_view ReportFileError(LoadFault fault);

}  // namespace zarn::trunk
