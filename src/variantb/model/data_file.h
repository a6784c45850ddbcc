// Edition B's data files, initial files and exchange files, as text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"
#include "variant/model/image_file.h"
#include "variantb/model/memory_map.h"

namespace zarn::variantb {

// The versions of the radio whose data this edition knows. Files are saved as the later one.
constexpr int kFirstVersion = 2;
constexpr int kLastVersion = 3;

// The version as files and the transfer program write it: "0300".
std::string VersionText(int version);

// A model's defaults, and the lines that each of its data files must have.
struct InitialImage {
  MemoryImage image{};
  variant::LoadMap map;
};

std::optional<InitialImage> ReadInitialFile(std::string_view file);

struct LoadedData {
  MemoryImage image;  // normalised
  InitialImage initial;
};

using InitialImageSource = std::function<std::optional<InitialImage>(Model)>;

support::Result<LoadedData, variant::LoadFailure> ReadDataFile(std::string_view file,
                                                               const InitialImageSource& initialOf);

// The image must be normalised.
std::string WriteDataFile(MemoryImage image, variant::FileUse use, int version = kLastVersion);

}  // namespace zarn::variantb
