/*
 * Turns data file text into a checked image and back. Reading collects the bytes together with a
 * map of the addresses supplied, compares that map with the initial image's, then converts and
 * normalises the record in place. Writing formats the header and the memory blocks that the model
 * has; an exchange file is made from a converted copy, so the caller's image stays as it was.
 */
#include "series/model/data_file.h"

#include <optional>

#include "radio/model/data_file_text.h"
#include "series/model/conversion.h"
#include "series/model/data_header.h"
#include "series/model/normalise.h"
#include "support/format.h"

namespace zarn::series {
namespace {

constexpr Version kFirstVersion{.major = 1, .minor = 0};

support::Result<ImageRecord, LoadFault> ParseImageFile(std::string_view file) {
  const radio::FileLines lines = radio::SplitDataFile(file);
  ImageRecord record{.modelCode = lines.model};
  for (const std::string& text : lines.data) {
    if (text.starts_with('#')) continue;
    const auto line = radio::ParseDataLine(text);
    // A last line that was cut off may still parse with bytes missing, so it is refused. The test
    // compares addresses, which is why the loop must take the lines by reference.
    if (!line || (lines.cutOff && &text == &lines.data.back())) return LoadFault::kBadFormat;
    const Block range = line->Range();
    // Must come before the copy, which would otherwise run past the image. The gap from 0x800 to
    // 0xFFF passes here and is left to the map comparison in CheckImage.
    if (range.End() > kImageSize) return LoadFault::kExtraBytes;
    Memory(record.memory).Sub(range).CopyFrom(line->bytes);
    for (int address = range.byte; address < range.End(); ++address) record.map.set(address);
  }
  return record;
}

bool HasMakerTexts(const ImageRecord& record) {
  const ConstMemory image(record.memory);
  return image.Get(kBaseMakerText) == radio::kMakerText &&
         (!record.StatedModel().extended || image.Get(kExtensionMakerText) == radio::kMakerText);
}

// The reference map comes by value because it is trimmed here: without the extension memory,
// addresses from 0x800 on are not expected.
std::optional<LoadFault> CheckImage(const ImageRecord& record, LoadMap reference) {
  const ConstMemory image(record.memory);
  if (record.modelCode != kModelCode) return LoadFault::kOtherModel;
  if (image.Get(kDataVersion) > kCurrentVersion.major) return LoadFault::kNewerVersion;
  if (!HasMakerTexts(record)) return LoadFault::kNoMakerText;
  if (!record.StatedModel().extended) {
    for (int address = kBaseMemory.End(); address < kImageSize; ++address) reference.reset(address);
  }
  // Once surplus bytes are ruled out, a remaining difference can only mean missing ones.
  if ((record.map & ~reference).any()) return LoadFault::kExtraBytes;
  if (record.map != reference) return LoadFault::kMissingBytes;
  return std::nullopt;
}

std::string FormatFile(ConstMemory image, Model model, Block base, std::string_view version) {
  return radio::FormatHeaderLines(kModelCode, version, image.Get(kComment)) +
         radio::FormatDataLines(image, base) +
         (model.extended ? radio::FormatDataLines(image, kExtensionMemory) : "");
}

}  // namespace

Model ImageRecord::StatedModel() const {
  const ConstMemory image(memory);
  return {.pmr = image.Get(kPmr), .extended = image.Get(kExtended)};
}

editor::Report ReportFileError(LoadFault fault) {
  if (fault == LoadFault::kExtraBytes) return {"Rovmap"};
  return {fault == LoadFault::kMissingBytes ? "Rsmap" : "Rdpaterr"};
}

// No map is compared here, since the initial files are what supplies the reference maps.
std::optional<ImageRecord> ParseInitialFile(std::string_view file) {
  const auto record = ParseImageFile(file);
  if (!record || !HasMakerTexts(*record)) return std::nullopt;
  return *record;
}

support::Result<ImageRecord, LoadFault> ReadDataFile(
    std::string_view file, DataSource source, const InitialImages& initial,
    std::span<const std::string> keyFunctionLines) {
  // Every header fault becomes kBadFormat here, including a foreign model or a newer version.
  if (source == DataSource::kFile && !ReadDataHeader(file, HeaderKind::kDataFile)) {
    return LoadFault::kBadFormat;
  }
  auto record = ParseImageFile(file);
  if (!record) return record;
  const Model model = record->StatedModel();
  if (const auto fault = CheckImage(*record, initial.Of(model).map)) return *fault;

  // The radio refers to the record's own memory, so conversion and normalisation change what is
  // returned.
  const Radio radio{record->memory, initial.Of(model).memory, model};
  if (radio.image.Get(kDataVersion) == kFirstVersion.major) {
    ConvertVersion(radio, kFirstVersion, kCurrentVersion);
  }
  NormaliseImage(radio, keyFunctionLines);
  return record;
}

std::string VersionText(Version version, bool makerMode) {
  // The minor version is not written: 2.2 gives 0200, and maker mode gives 0000.
  return support::Format("%04d", makerMode ? 0 : 100 * version.major);
}

std::string WriteDataFile(ConstMemory image, Model model) {
  return FormatFile(image, model, kBaseMemory, VersionText(kCurrentVersion, false));
}

std::string WriteExchangeFile(const Radio& radio, Version version, bool makerMode,
                              std::span<const std::string> keyFunctionLines) {
  MemoryImage bytes;
  const Radio copy{bytes, radio.initial, radio.model};
  copy.image.CopyFrom(radio.image);
  ConvertVersion(copy, kCurrentVersion, version);
  NormaliseImage(copy, keyFunctionLines);
  // Must follow NormaliseImage, which restores the signature and with it this byte at 0x002. Only
  // maker mode writes it out, as the dealer's block starts at 0x030.
  copy.image.Set(kDataVersion, version.major);
  return FormatFile(bytes, radio.model, makerMode ? kBaseMemory : kDealerMemory,
                    VersionText(version, makerMode));
}

}  // namespace zarn::series
