#include "trunkclone/board_files.h"

#include <algorithm>

#include "support/arithmetic.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::trunkclone {

using platform::FileMode;
using transfer::ErrorOf;
using transfer::PendingError;

bool IsDataLine(std::string_view line) {
  return support::Count(line) == kDataLineDigits && support::IsHexText(line);
}

support::Result<TrunkDataText, transfer::Error> LoadTrunkData(platform::Drives& drives,
                                                              std::string_view name) {
  const auto text = drives.ReadFile(name, FileMode::kText);
  // A file of that size is no board's data, and is refused as a damaged one is.
  if (!text && text.Error() == platform::FileError::kTooLarge) return transfer::Error::kFormat;
  if (!text) return ErrorOf(text.Error());
  TrunkDataText lines = support::SplitLines(*text);
  std::erase(lines, "");
  if (!std::ranges::all_of(lines, IsDataLine)) return transfer::Error::kFormat;
  return lines;
}

PendingError SaveTrunkData(platform::Drives& drives, std::string_view name,
                           const TrunkDataText& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return ErrorOf(drives.WriteFile(name, text + "\n\n", FileMode::kText));
}

// Binary, so that the record is eight bytes long whatever the board replied.
PendingError WriteStatusRecord(platform::Drives& drives, std::string_view name,
                               const StatusRecord& record) {
  const std::string text = support::Format("%02d", static_cast<int>(record.status)) +
                           record.replies.inquiry + record.replies.accessCode +
                           support::Format("%X%X\r\n", kMajorRevision, kMinorRevision);
  return ErrorOf(drives.WriteFile(name, text, FileMode::kBinary));
}

}  // namespace zarn::trunkclone
