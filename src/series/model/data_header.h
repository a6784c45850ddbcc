// The first two lines of a data file, and the radio's answers that come in the same form.
#pragma once

#include <string>
#include <string_view>

#include "series/model/model.h"
#include "support/result.h"

namespace zarn::series {

enum class HeaderKind {
  kIdentity,  // the comment is followed by what the radio is fitted with
  kDataFile,
  kCustomisation,  // a shorter text in place of the comment
};

enum class HeaderFault { kMalformed, kOtherModel, kNewerVersion };

// The header is sound, but this editor is not for it.
constexpr bool IsForeign(HeaderFault fault) {
  return fault == HeaderFault::kOtherModel || fault == HeaderFault::kNewerVersion;
}

// The unit in the radio's option socket.
enum class OptionUnit { kNone, kTwoTone, kTrunking, kUnknown };
enum class Scrambler { kNone, kOu249, kOu250 };

struct FileHeaderInfo {
  Version version;
  std::string comment;

  // Only an identity tells the rest.
  Model model;
  bool customised = false;
  bool pllReference = false;
  bool hasEeprom = false;
  bool hasExtension = false;
  bool hasFiveToneUnit = false;
  bool hasFfskUnit = false;
  OptionUnit optionUnit = OptionUnit::kNone;
  Scrambler scrambler = Scrambler::kNone;
};

support::Result<FileHeaderInfo, HeaderFault> ReadDataHeader(std::string_view file, HeaderKind kind);

}  // namespace zarn::series
