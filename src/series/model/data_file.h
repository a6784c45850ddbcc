// An image as the text of a data file, an initial file or an exchange file.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/report.h"
#include "series/model/model.h"
#include "support/result.h"

namespace zarn::series {

// Which bytes of the image a file supplied.
using LoadMap = std::bitset<kImageSize>;

struct ImageRecord {
  std::string modelCode;
  MemoryImage memory{};
  LoadMap map;

  // The model that the image says it is for.
  Model StatedModel() const;
};

struct InitialImages {
  ImageRecord lmr;
  ImageRecord pmr;

  const ImageRecord& Of(Model model) const { return model.pmr ? pmr : lmr; }
};

enum class LoadFault {
  kBadFormat,     // a header that is refused, or a line that is no data line
  kExtraBytes,    // more than the model's memory
  kMissingBytes,  // less than the model's memory
  kOtherModel,
  kNewerVersion,
  kNoMakerText,
};

editor::Report ReportFileError(LoadFault fault);

// Nothing for a file that is damaged, or was cut short of the maker's texts.
std::optional<ImageRecord> ParseInitialFile(std::string_view file);

// A radio's answer has no comment line to speak of, so its header is not held to a file's.
enum class DataSource { kFile, kRadio };

// The image comes checked, in the current version and normalised for its stated model.
support::Result<ImageRecord, LoadFault> ReadDataFile(std::string_view file, DataSource source,
                                                     const InitialImages& initial,
                                                     std::span<const std::string> keyFunctionLines);

// Four digits. In maker mode they tell the radio that the maker's adjustments are among the data.
std::string VersionText(Version version, bool makerMode);

// The image must be normalised.
std::string WriteDataFile(ConstMemory image, Model model);
// Writes a copy, converted to the radio's version. Only the maker writes the maker's adjustments.
std::string WriteExchangeFile(const Radio& radio, Version version, bool makerMode,
                              std::span<const std::string> keyFunctionLines);

}  // namespace zarn::series
