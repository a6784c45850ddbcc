#include "variant/model/image_file.h"

#include <cstdint>

#include "radio/model/data_file_text.h"
#include "support/hex.h"

namespace zarn::variant {
namespace {

using radio::kBytesPerLine;

constexpr int kAddressAndCountDigits = 6;

std::optional<LoadFault> StoreLine(std::string_view text, support::Memory image, LoadMap& map) {
  if (support::Count(text) < kAddressAndCountDigits) return LoadFault::kShortLine;
  const auto line = radio::ParseDataLine(text);
  if (!line || line->Range().size != kBytesPerLine) return LoadFault::kBadLine;
  if (line->address % kBytesPerLine != 0 || line->Range().End() > image.Size()) {
    return LoadFault::kBadAddress;
  }
  image.Sub(line->Range()).CopyFrom(line->bytes);
  map.Set(line->Range(), true);
  return std::nullopt;
}

}  // namespace

LoadMap::LoadMap(int imageSize) : lines_(imageSize / kBytesPerLine) {}

void LoadMap::Set(support::Block range, bool supplied) {
  for (int address = range.byte; address < range.End(); address += kBytesPerLine) {
    lines_[support::CheckedIndex(address / kBytesPerLine, support::Count(lines_))] = supplied;
  }
}

std::optional<LoadFault> LoadMap::Compare(const LoadMap& reference) const {
  for (int line = 0; line < support::Count(lines_); ++line) {
    const bool expected = line < support::Count(reference.lines_) && reference.lines_[line];
    if (lines_[line] && !expected) return LoadFault::kExtraLines;
  }
  if (lines_ != reference.lines_) return LoadFault::kMissingLines;
  return std::nullopt;
}

support::Result<ImageFile, LoadFailure> ParseImageFile(std::string_view file,
                                                       support::Memory image) {
  if (radio::ErrorReportCode(file)) return LoadFailure{LoadFault::kErrorReport};
  const radio::FileLines lines = radio::SplitDataFile(file);
  // Files saved from these data would carry a damaged version on.
  if (!support::IsHexText(lines.version)) return LoadFailure{LoadFault::kBadHeader};
  ImageFile result{lines.model, lines.version, LoadMap(image.Size())};
  image.Fill(0);
  for (const std::string& line : lines.data) {
    if (const auto fault = StoreLine(line, image, result.map)) return LoadFailure{*fault};
  }
  if (lines.cutOff) return LoadFailure{LoadFault::kBadLine};
  return result;
}

std::string FormatSpoiledLines(support::ConstMemory image, support::Block range,
                               support::Block makerText) {
  std::vector<std::uint8_t> spoiled(image.Bytes().begin(), image.Bytes().end());
  support::Memory(spoiled).Set(makerText[0], '*');
  return radio::FormatDataLines(spoiled, range);
}

std::string FormatIntactLine(support::ConstMemory image, support::Block makerText) {
  return radio::FormatDataLines(
      image, {.byte = makerText.byte - makerText.byte % kBytesPerLine, .size = kBytesPerLine});
}

}  // namespace zarn::variant
