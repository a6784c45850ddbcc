// What the editor tells the transfer program, and what it makes of the exchange file afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.h"
#include "trunk/model/board_text.h"
#include "trunk/model/result_code.h"

namespace zarn::trunk {

constexpr int kAccessCodeLength = 5;

enum class Direction { kRead, kWrite };

// Digits only: anything else could split or end the transfer program's command line.
bool IsAccessCode(std::string_view text);

// Without the program's name. Port 0 is COM1.
std::vector<std::string> TransferArguments(Direction direction, std::string_view exchangeFile,
                                           std::string_view accessCode, int port);

enum class BoardFlag { kUnknown, kAbsent, kPresent };

struct CloneStatus {
  int resultCode = result_code::kNone;
  BoardFlag board = BoardFlag::kUnknown;
  bool codeAccepted = false;
};

// The StatusRecord that a failed transfer leaves in place of the data:
//
//   8 2 1 ? 1 0 CR LF
//   status
//       reply to the inquiry
//         reply to the access code
//           revision
std::optional<CloneStatus> ReadCloneStatus(std::string_view file);

// For a failure of which nothing more is known.
Report ReportTransferFailure(Direction direction);

// These judge the exchange file after the program has ended; an unreadable one counts as empty.
support::Result<BoardMemory, Report> FinishRead(std::string_view file, const BoardText& initial);
// Nothing when the board was written.
[[nodiscard]] std::optional<Report> FinishWrite(std::string_view file);

}  // namespace zarn::trunk
