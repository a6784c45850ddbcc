// What both editions check first in the header of a data file or an identify answer.
#pragma once

#include <string_view>

#include "radio/model/data_file_text.h"
#include "support/result.h"

namespace zarn::variant {

enum class HeaderFault { kDamaged, kOtherModel, kOtherVersion, kBadFlags };

struct HeaderFailure {
  HeaderFault fault;

  // The header is sound, but not one for this editor.
  bool Foreign() const {
    return fault == HeaderFault::kOtherModel || fault == HeaderFault::kOtherVersion;
  }
};

support::Result<radio::FileHeader, HeaderFailure> ParseVariantHeader(std::string_view file);

}  // namespace zarn::variant
