#include "transfer/error.h"

namespace zarn::transfer {

Error ErrorOf(platform::FileError error) {
  using platform::FileError;
  switch (error) {
    case FileError::kNotFound: return Error::kFileNotFound;
    case FileError::kPathNotFound: return Error::kPathNotFound;
    case FileError::kBadName: return Error::kBadName;
    case FileError::kAccessDenied:
    case FileError::kTooLarge: return Error::kAccess;
    case FileError::kDiskFull: return Error::kDiskFull;
    case FileError::kDriveNotReady: return Error::kDiskNotReady;
    case FileError::kInputOutput: break;
  }
  return Error::kInputOutput;
}

PendingError ErrorOf(platform::FileFailure failure) {
  if (!failure) return std::nullopt;
  return ErrorOf(*failure);
}

}  // namespace zarn::transfer
