/*
 * Converts between an image and its file text. Reading parses the text, picks the initial image by
 * the model flags found in the parsed bytes, compares the two and normalises last, so that the
 * checks see the bytes as the file gave them. Writing trusts its caller to have normalised, and
 * puts the intact name lines behind the areas they belong to.
 */
#include "varianta/model/data_file.h"

#include "radio/model/data_file_text.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using variant::LoadFailure;
using variant::LoadFault;

constexpr int kRadioVersionDigits = 2;

Block MultiArea(ConstMemory image) { return image.Get(kPmr) ? kPmrMultiArea : kLmrMultiArea; }

// ReadInitialFile passes the same memory twice, which leaves only the two names to be tested. The
// company name lies in the Multi area, so a Simple image is not asked for it.
bool HasFixedBytes(ConstMemory image, ConstMemory initial) {
  return radio::kMakerText.starts_with(image.Get(kMakerName)) &&
         (!image.Get(kMulti) || image.Get(kCompanyName) == radio::kMakerText) &&
         image.Get(kModelId) == initial.Get(kModelId) &&
         image.Get(kImageVersion) == initial.Get(kImageVersion);
}

// Fits the initial file's map to the loaded image's own flags, since one initial image serves
// files with and without the extended area.
variant::LoadMap ExpectedLines(ConstMemory image, variant::LoadMap map) {
  if (!image.Get(kMulti)) map.Set(MultiArea(image), false);
  map.Set(kExtendedArea, image.Get(kExtendedText));
  return map;
}

std::optional<LoadFault> CheckImage(const variant::ImageFile& file, ConstMemory image,
                                    const InitialImage& initial) {
  if (file.model != variant::kModelCode ||
      !SameRadioVersion(file.version, initial.record.version)) {
    return LoadFault::kOtherModel;
  }
  if (!HasFixedBytes(image, initial.record.memory)) return LoadFault::kBadImage;
  if (const auto fault = file.map.Compare(ExpectedLines(image, initial.map))) return fault;
  // Has to come before NormaliseImage, which sets the checksums anew and would hide a damaged
  // block.
  if (image.Get(kExtendedText) && !ExtendedAreaIntact(image)) return LoadFault::kBadImage;
  return std::nullopt;
}

}  // namespace

std::string WriteDataFile(const ImageRecord& record, FileUse use) {
  const ConstMemory image(record.memory);
  const std::string_view version =
      use == FileUse::kWriteRadioAsMaker ? radio::kAnyVersion : record.version;
  std::string file = radio::FormatHeaderLines(variant::kModelCode, version, image.Get(kComment));
  // For kWriteRadio the maker area is left out of the text.
  if (use != FileUse::kWriteRadio) file += radio::FormatDataLines(image, kMakerArea);
  file += variant::FormatSpoiledLines(image, kBaseArea, kMakerName);
  if (image.Get(kMulti)) {
    file += variant::FormatSpoiledLines(image, MultiArea(image), kCompanyName);
    file += variant::FormatIntactLine(image, kCompanyName);
  }
  if (image.Get(kExtendedText)) file += radio::FormatDataLines(image, kExtendedArea);
  // The intact maker name must stay the last line, after the Multi and extended lines.
  return file + variant::FormatIntactLine(image, kMakerName);
}

std::optional<InitialImage> ReadInitialFile(std::string_view file) {
  ImageRecord record;
  const auto parsed = variant::ParseImageFile(file, record.memory);
  if (!parsed || !HasFixedBytes(record.memory, record.memory)) return std::nullopt;
  record.version = parsed->version;
  return InitialImage{record, parsed->map};
}

support::Result<LoadedData, LoadFailure> ReadDataFile(std::string_view file,
                                                      const InitialImageSource& initialOf) {
  ImageRecord record;
  const auto parsed = variant::ParseImageFile(file, record.memory);
  if (!parsed) return parsed.Error();
  const auto initial = initialOf(ModelOf(record.memory));
  if (!initial) return LoadFailure{LoadFault::kNoInitialFile};
  if (const auto fault = CheckImage(*parsed, record.memory, *initial)) return LoadFailure{*fault};
  NormaliseImage(record.memory, initial->record.memory);
  record.version = parsed->version;
  return LoadedData{record, *initial};
}

// "0260" and "0230" agree, as both begin with "02".
bool SameRadioVersion(std::string_view a, std::string_view b) {
  return a.substr(0, kRadioVersionDigits) == b.substr(0, kRadioVersionDigits);
}

}  // namespace zarn::varianta
