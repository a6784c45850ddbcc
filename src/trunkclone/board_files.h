// The board's data and the status record, and the files in which the editor finds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "support/result.h"
#include "transfer/error.h"

namespace zarn::trunkclone {

// The board's memory, two bytes to a line, without the line ends.
using TrunkDataText = std::vector<std::string>;

constexpr int kDataLineDigits = 4;
bool IsDataLine(std::string_view line);

constexpr int kMajorRevision = 1;
constexpr int kMinorRevision = 0;

// The board's two reply characters, from which the editor tells how far a failed job came.
struct BoardReplies {
  char inquiry = '?';
  char accessCode = '?';
};

struct StatusRecord {
  transfer::Error status;
  BoardReplies replies;
};

// Empty lines are skipped; a file with any other line that is no data line is refused whole.
support::Result<TrunkDataText, transfer::Error> LoadTrunkData(platform::Drives& drives,
                                                              std::string_view name);
[[nodiscard]] transfer::PendingError SaveTrunkData(platform::Drives& drives, std::string_view name,
                                                   const TrunkDataText& lines);
[[nodiscard]] transfer::PendingError WriteStatusRecord(platform::Drives& drives,
                                                       std::string_view name,
                                                       const StatusRecord& record);

}  // namespace zarn::trunkclone
