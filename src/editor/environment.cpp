#include "editor/environment.h"

#include "support/format.h"

namespace zarn::editor {
namespace {

constexpr std::string_view kTextExtension = ".OVL";
constexpr std::string_view kSettingsExtension = ".ENV";

template <class Run>
support::Result<int, platform::RunError> LendKeyboard(screen::Keyboard& keyboard, Run run) {
  keyboard.DiscardTypeAhead();
  const support::Result<int, platform::RunError> status = run();
  keyboard.DiscardTypeAhead();
  return status;
}

}  // namespace

Environment::Environment(const platform::FullScreenPc& machine, const EditorProfile& build,
                         platform::Arguments arguments)
    : pc(machine),
      profile(build),
      commandLine(ReadCommandLine(arguments, profile, pc.config.makerWord, pc.drives)),
      makerMode(commandLine.makerMode),
      texts(pc.console),
      settings(profile.settings, profile.screen.colours, texts),
      screen(pc.console, profile.screen),
      keyboard(pc.console, profile.altCharacters),
      scheduler(screen, pc.console, pc.clock) {
  if (!OpenOvl()) {
    platform::FatalError(pc.console,
                         support::Format("Cannot read '%s%s'.", profile.program, kTextExtension));
  }
  const bool read = settings.ReadSettings(pc.drives, OwnFile(kSettingsExtension));
  if (commandLine.port && (read || !profile.commandLine.portOptionNeedsSettings)) {
    settings.SetPort(*commandLine.port);
  }
}

std::string Environment::ProgramFile(std::string_view name) const {
  return platform::MakeFullPath(pc.drives.ProgramDir(), name);
}

std::string Environment::OwnFile(std::string_view extension) const {
  return ProgramFile(profile.program).append(extension);
}

bool Environment::OpenOvl() {
  const auto file = pc.drives.ReadFile(OwnFile(kTextExtension), platform::FileMode::kText);
  if (file) texts.Index(*file);
  return static_cast<bool>(file);
}

void Environment::WriteSettings() const {
  settings.WriteSettings(pc.drives, OwnFile(kSettingsExtension));
}

support::Result<int, platform::RunError> Environment::SpawnWait(const platform::Command& command) {
  return LendKeyboard(keyboard, [&] { return pc.programs.SpawnWait(command); });
}

support::Result<int, platform::RunError> Environment::RunShell(
    const platform::DirRecord& directory) {
  return LendKeyboard(keyboard, [&] { return pc.programs.RunShell(directory); });
}

}  // namespace zarn::editor
