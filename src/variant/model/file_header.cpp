#include "variant/model/file_header.h"

#include "variant/model/model.h"

namespace zarn::variant {

support::Result<radio::FileHeader, HeaderFailure> ParseVariantHeader(std::string_view file) {
  const auto header = radio::ParseFileHeader(file);
  if (!header) return HeaderFailure{HeaderFault::kDamaged};
  if (header->model != kModelCode) return HeaderFailure{HeaderFault::kOtherModel};
  return *header;
}

}  // namespace zarn::variant
