// Data files of the variant radio. Every line holds 16 bytes, and the lines with the maker's text
// come twice: first spoiled, and intact at the end, so that a radio whose write broke off knows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/memory.h"
#include "support/result.h"

namespace zarn::variant {

enum class FileUse {
  kSave,
  kWriteRadio,         // without the maker area
  kWriteRadioAsMaker,  // everything, under version "0000", which any radio accepts
};

enum class LoadFault {
  kErrorReport,    // the transfer program left a report in place of the data
  kBadHeader,      // line 1 has no version of four digits
  kShortLine,      // a line with no room for data
  kBadLine,        // not 16 bytes, not hexadecimal, or cut off
  kBadAddress,     // outside the image, or not a multiple of 16
  kOtherModel,     // the model code or version of line 1
  kBadImage,       // the maker's text or other fixed bytes are wrong
  kExtraLines,     // more than the model's memory
  kMissingLines,   // less than the model's memory
  kNoInitialFile,  // the model's initial file, needed for the checks, cannot be read
};

struct LoadFailure {
  LoadFault fault;
};

// Which 16-byte lines of an image a file supplied.
class LoadMap {
 public:
  explicit LoadMap(int imageSize = 0);

  void Set(support::Block range, bool supplied);
  // kExtraLines before kMissingLines; nothing when the maps are alike.
  std::optional<LoadFault> Compare(const LoadMap& reference) const;

 private:
  std::vector<bool> lines_;
};

struct ImageFile {
  std::string model;
  std::string version;
  LoadMap map;
};

// Clears the image and fills it from the file; after a failure it holds rubbish.
support::Result<ImageFile, LoadFailure> ParseImageFile(std::string_view file,
                                                       support::Memory image);

// The lines of the range, with "*" for the first character of the maker's text.
std::string FormatSpoiledLines(support::ConstMemory image, support::Block range,
                               support::Block makerText);
// The line that holds the maker's text.
std::string FormatIntactLine(support::ConstMemory image, support::Block makerText);

}  // namespace zarn::variant
