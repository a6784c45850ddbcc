// What both editions check first in the header of a data file or an identify answer.
#pragma once

#include <string_view>

#include "radio/model/data_file_text.h"
#include "support/result.h"

namespace zarn::variant {

// The numbers are the result codes of a transfer that fails for this reason.
enum class HeaderFault {
  kUnreadable = 1,
  kDamaged = 2,
  kOtherModel = 3,
  kOtherVersion = 4,
  kBadFlags = 5,
  kErrorReport = 100,
};

struct HeaderFailure {
  HeaderFault fault;
  int reportedCode = 0;  // of an error report

  // The header is sound, but not one for this editor.
  bool Foreign() const {
    return fault == HeaderFault::kOtherModel || fault == HeaderFault::kOtherVersion;
  }
  int ResultCode() const {
    return fault == HeaderFault::kErrorReport ? reportedCode : static_cast<int>(fault);
  }
};

support::Result<radio::FileHeader, HeaderFailure> ParseVariantHeader(std::string_view file);

}  // namespace zarn::variant
