// The numbers by which a transfer program tells its editor what went wrong.
#pragma once

#include <optional>

#include "platform/drives.h"

namespace zarn::transfer {

enum class Error {
  kTerminated = 1,
  kBadPreamble = 5,
  kFileNotFound = 53,
  kInputOutput = 57,
  kDiskFull = 61,
  kBadName = 64,
  kDeviceUnavailable = 68,
  kDiskNotReady = 71,
  kAccess = 75,
  kPathNotFound = 76,
  kIllegalFile = 78,
  kFormat = 80,
  kNoEcho = 81,
  kNoReply = 82,
};

// Nothing when all went well.
using PendingError = std::optional<Error>;

// A file too large to be read is no image, and is refused as one in the wrong format is. The
// board program has a number of its own for that.
Error ErrorOf(platform::FileError error);
[[nodiscard]] PendingError ErrorOf(platform::FileFailure failure);

// A failed job is told through a file. The exit status speaks only when that file could not be
// written, since the job would otherwise pass for a success.
constexpr int kExitReported = 0;
constexpr int kExitUnreported = 1;

}  // namespace zarn::transfer
