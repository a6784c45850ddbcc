// What the first two lines of an identify answer or a data file say about a radio, and whether a
// transfer may go ahead with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"
#include "variant/model/file_header.h"
#include "varianta/model/memory_map.h"

namespace zarn::varianta {

struct FileHeaderInfo {
  std::string version;
  int radioVersion = 0;
  variant::Model model;
  bool extendedText = false;
  std::string comment;
};

support::Result<FileHeaderInfo, variant::HeaderFailure> ReadDataHeader(
    std::string_view file, std::string_view editorVersion);

// The key of the message that says why a dealer may not write this image into that radio.
std::optional<std::string_view> WriteRefusal(ConstMemory image, const FileHeaderInfo& radio);

}  // namespace zarn::varianta
