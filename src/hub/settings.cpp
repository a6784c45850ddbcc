#include "hub/settings.h"

#include <string>
#include <tuple>

namespace zarn::hub {
namespace {

using platform::FileMode;

constexpr int kFileSize = 14;

std::string SettingsPath(platform::Drives& drives) {
  return platform::MakeFullPath(drives.ProgramDir(), "HUBT4350.ENV");
}

// Every value fits the low byte.
std::string Word(int value) { return {static_cast<char>(value), '\0'}; }

}  // namespace

ControlCenterSettings ReadCenterSettings(platform::Drives& drives) {
  const auto file = drives.ReadFile(SettingsPath(drives), FileMode::kBinary);
  if (file && support::Count(*file) >= kFileSize) {
    for (int entry = 0; entry < kEditorCount; ++entry) {
      if (file->starts_with(Word(entry))) return {.selected = entry};
    }
  }
  return {.mustRewrite = true};
}

void WriteCenterSettings(platform::Drives& drives, const ControlCenterSettings& settings) {
  std::string file = Word(settings.selected) + Word(settings.normalMode) +
                     Word(settings.interactive) + Word(settings.autoLaunch);
  for (const bool present : settings.present) file += Word(present);
  file += Word(settings.mustRewrite);
  // A read-only program directory costs only the remembered choice, and must not hold up the start.
  std::ignore = drives.WriteFile(SettingsPath(drives), file, FileMode::kBinary);
}

}  // namespace zarn::hub
