// Edition A's data files, initial files and exchange files, as text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"
#include "variant/model/image_file.h"
#include "varianta/model/image_record.h"

namespace zarn::varianta {

using variant::FileUse;

// The image must have been normalised.
std::string WriteDataFile(const ImageRecord& record, FileUse use);

// A model's defaults, and the lines that a file of that model holds.
struct InitialImage {
  ImageRecord record;
  variant::LoadMap map;
};

std::optional<InitialImage> ReadInitialFile(std::string_view file);

struct LoadedData {
  ImageRecord record;  // normalised
  InitialImage initial;
};

using InitialImageSource = std::function<std::optional<InitialImage>(variant::Model)>;

support::Result<LoadedData, variant::LoadFailure> ReadDataFile(std::string_view file,
                                                               const InitialImageSource& initialOf);

// Whether two versions name the same radio version, whatever their model flags.
bool SameRadioVersion(std::string_view a, std::string_view b);

}  // namespace zarn::varianta
