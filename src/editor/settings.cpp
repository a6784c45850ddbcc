#include "editor/settings.h"

#include <algorithm>

#include "support/hex.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

using screen::kColourCount;
using support::ConstMemory;

constexpr int kMapCount = 2;  // a colour set's section has their lines first
constexpr int kColourUses = 5;
constexpr int kWordSize = 2;

std::string ColourSetKey(int number) { return "Bcol" + std::to_string(number); }

screen::ColourEntries EntriesAt(ConstMemory record, support::Block block) {
  screen::ColourEntries entries{};
  support::Memory(entries).CopyFrom(record.Sub(block));
  return entries;
}

bool IsFlag(int value) { return value == 0 || value == 1; }

}  // namespace

Settings::Settings(const SettingsLayout& layout, screen::ColourForm form, const TextFile& texts)
    : layout_(layout), form_(form), texts_(texts), record_(layout.size) {}

bool Settings::ReadSettings(platform::Drives& drives, const std::string& path) {
  const auto file = drives.ReadFile(path, platform::FileMode::kBinary);
  if (file && file->size() >= record_.size()) {
    std::copy_n(file->begin(), record_.size(), record_.begin());
    if (Sound()) return true;
  }
  Bytes().Fill(0);
  LoadColourSet(0);
  return false;
}

bool Settings::Sound() const {
  for (int i = 0; i < layout_.leadingFlags; ++i) {
    if (!IsFlag(Get({i * kWordSize}))) return false;
  }
  const auto maps = ConstMemory(record_).Sub({layout_.colourMaps, kMapCount * kColourCount});
  return IsFlag(Port()) && texts_.FindSection(ColourSetKey(ColourSet())) &&
         std::ranges::max(maps.Bytes()) < kColourCount;
}

void Settings::WriteSettings(platform::Drives& drives, const std::string& path) const {
  const std::string bytes(record_.begin(), record_.end());
  const auto file = drives.ReadFile(path, platform::FileMode::kBinary);
  if (file && file->starts_with(bytes)) return;
  static_cast<void>(drives.WriteFile(path, bytes, platform::FileMode::kBinary));
}

int Settings::Get(SettingsWord word) const {
  return static_cast<std::int16_t>(record_.at(word.byte) | record_.at(word.byte + 1) << 8);
}

void Settings::Set(SettingsWord word, int value) {
  record_.at(word.byte) = value;
  record_.at(word.byte + 1) = value >> 8;
}

support::Block Settings::MapAt(int index) const {
  return {layout_.colourMaps + index * kColourCount, kColourCount};
}

void Settings::LoadColourSet(int number) {
  const std::string key = ColourSetKey(number);
  Set(layout_.colourSet, number);
  for (int map = 0; map < kMapCount; ++map) {
    const std::string digits = support::FitText(texts_.TextLine(key, map), kColourCount);
    for (int i = 0; i < kColourCount; ++i) {
      Bytes().Set(MapAt(map)[i], support::HexDigitValue(digits[i]));
    }
  }
  for (int i = 0; i < layout_.colourRecords.count; ++i) {
    const auto record = screen::DecodeColourCodes(texts_.TextLine(key, kMapCount + i), form_);
    Bytes().Sub(layout_.colourRecords[i]).CopyFrom(record.entries);
  }
}

screen::ColourMap Settings::Map() const {
  return {EntriesAt(record_, MapAt(0)), EntriesAt(record_, MapAt(1))};
}

screen::ColourRecord Settings::Record(Colours use) const {
  const int lacking = kColourUses - layout_.colourRecords.count;
  const int index = std::max(static_cast<int>(use) - lacking, 0);
  return {form_, EntriesAt(record_, layout_.colourRecords[index])};
}

}  // namespace zarn::editor
