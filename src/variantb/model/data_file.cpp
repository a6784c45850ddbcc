/*
 * Turns the text of initial and data files into images, and an image back into text. Reading a
 * data file goes from parsing through the header to the initial image of the model that the data
 * names, which then serves to check the image and its lines and to normalise it. Writing takes an
 * image that is already normalised and chooses areas and header by the file's use.
 */
#include "variantb/model/data_file.h"

#include "radio/model/data_file_text.h"
#include "support/format.h"
#include "variantb/model/normalise.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

using variant::FileUse;
using variant::LoadFailure;
using variant::LoadFault;

// Versions are compared as text, so only "0200" and "0300" pass.
bool HasKnownHeader(const variant::ImageFile& file) {
  return file.model == variant::kModelCode &&
         (file.version == VersionText(kFirstVersion) || file.version == VersionText(kLastVersion));
}

bool IsWholeImage(ConstMemory image, ConstMemory initial) {
  const int version = image.Get(kDataVersion);
  return image.Get(kBaseMakerText) == radio::kMakerText &&
         (!image.Get(kMulti) || image.Get(kMultiMakerText) == radio::kMakerText) &&
         image.Get(kModelId) == initial.Get(kModelId) && version >= kFirstVersion &&
         version <= kLastVersion;
}

}  // namespace

std::string VersionText(int version) { return support::Format("%02d00", version); }

std::optional<InitialImage> ReadInitialFile(std::string_view file) {
  InitialImage initial;
  const auto parsed = variant::ParseImageFile(file, initial.image);
  // The image is compared with itself, so the model id cannot differ here; the maker texts and the
  // version range are what is tested.
  if (!parsed || !IsWholeImage(initial.image, initial.image)) return std::nullopt;
  initial.map = parsed->map;
  return initial;
}

support::Result<LoadedData, LoadFailure> ReadDataFile(std::string_view file,
                                                      const InitialImageSource& initialOf) {
  MemoryImage image;
  const auto parsed = variant::ParseImageFile(file, image);
  if (!parsed) return parsed.Error();
  if (!HasKnownHeader(*parsed)) return LoadFailure{LoadFault::kOtherModel};

  // The model is read before the image is checked, because the check needs that model's initial
  // image.
  const auto initial = initialOf(ModelOf(image));
  if (!initial) return LoadFailure{LoadFault::kNoInitialFile};
  if (!IsWholeImage(image, initial->image)) return LoadFailure{LoadFault::kBadImage};
  if (const auto fault = parsed->map.Compare(initial->map)) return LoadFailure{*fault};

  NormaliseImage(image, initial->image);
  return LoadedData{image, *initial};
}

// The image is a copy, so stamping the version leaves the caller's data alone.
std::string WriteDataFile(MemoryImage image, FileUse use, int version) {
  const Memory memory(image);
  memory.Set(kDataVersion, version);

  std::string file = radio::FormatHeaderLines(
      variant::kModelCode, VersionText(use == FileUse::kWriteRadioAsMaker ? 0 : version),
      memory.Get(kComment));
  if (use != FileUse::kWriteRadio) file += radio::FormatDataLines(memory, kMakerArea);
  file += variant::FormatSpoiledLines(memory, kBaseArea, kBaseMakerText);
  if (memory.Get(kMulti)) {
    file += variant::FormatSpoiledLines(memory, kMultiArea, kMultiMakerText);
    file += variant::FormatIntactLine(memory, kMultiMakerText);
  }
  // The intact line of the base maker text must stay last, behind the Multi lines too: a file that
  // breaks off early then lacks the intact line for a text that IsWholeImage requires.
  return file + variant::FormatIntactLine(memory, kBaseMakerText);
}

}  // namespace zarn::variantb
