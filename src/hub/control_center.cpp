#include "hub/control_center.h"

#include <cstdlib>

#include "hub/menu_task.h"
#include "hub/not_installed_task.h"
#include "hub/settings.h"
#include "hub/title_task.h"
#include "hub/windows.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::hub {
namespace {

constexpr screen::ScreenBuildParams kScreenParams{.maxRows = 60, .windows = 50, .heapBytes = 65000};
constexpr screen::Size kSmallestScreen{80, 20};
constexpr int kRefreshDelay = 10;

AutoStartStage ReadCommandLine(platform::Arguments arguments) {
  constexpr int kLastStage = static_cast<int>(AutoStartStage::kHighlights);
  int stage = 0;
  for (const std::string& argument : arguments) {
    if (!argument.starts_with('/') && !argument.starts_with('-')) continue;
    const auto option = support::UpperText(argument).rfind('W');
    if (option == std::string::npos) continue;
    stage = support::Limit(static_cast<unsigned char>(argument[option + 1]) - '0', 0, kLastStage);
  }
  return static_cast<AutoStartStage>(stage);
}

std::string EditorPath(platform::Drives& drives, int entry) {
  return platform::MakeFullPath(drives.ProgramDir(), kEditors.at(entry).file);
}

// False when the user leaves without starting an editor.
bool RunMenu(const platform::FullScreenPc& pc, ControlCenterSettings& settings,
             AutoStartStage stage) {
  screen::Screen screen(pc.console, kScreenParams);
  screen.KeepAtLeast(kSmallestScreen);
  screen.PaintDesktop({' ', colour::kDarkGreyOnBlack});
  screen.SetRefreshDelay(kRefreshDelay);

  screen::Scheduler scheduler(screen, pc.console, pc.clock);
  MenuTask menu(pc, screen, scheduler, settings);
  TitleTask title(screen, pc.clock, menu, settings, stage);
  NotInstalledTask notInstalled(screen, pc.clock, menu, settings);
  scheduler.AddTask([&] { return menu.Run(); });
  scheduler.AddTask([&] { return title.Run(); });
  scheduler.AddTask([&] { return notInstalled.Run(); });
  screen.OnResize([&] {
    menu.FitToScreen();
    title.FitToScreen();
  });
  scheduler.Run();
  return menu.Launching();
}

[[noreturn]] void StartEditor(const platform::FullScreenPc& pc,
                              const ControlCenterSettings& settings) {
  platform::Command command{.program = EditorPath(pc.drives, settings.selected),
                            .directory = pc.drives.StartDir()};
  if (!settings.normalMode) command.arguments.push_back("/" + pc.config.makerWord);
  pc.console.Release();
  const bool noMemory = pc.programs.StartInPlace(command) == platform::RunError::kNoMemory;
  platform::FatalError(
      pc.console, support::Format(noMemory ? "Not enough memory to start %s." : "Cannot start %s.",
                                  kEditors.at(settings.selected).file));
}

}  // namespace

int ControlCenterMain(const platform::FullScreenPc& pc, platform::Arguments arguments) {
  const screen::Size size = pc.console.ScreenSize();
  if (size.width < kSmallestScreen.width || size.height < kSmallestScreen.height) {
    platform::FatalError(pc.console, "Display mode is too small.");
  }

  const AutoStartStage stage = ReadCommandLine(arguments);
  ControlCenterSettings settings = ReadCenterSettings(pc.drives);
  settings.interactive = stage == AutoStartStage::kNever;
  for (int entry = 0; entry < kEditorCount; ++entry) {
    settings.present.at(entry) = pc.drives.FileExists(EditorPath(pc.drives, entry));
  }

  const bool launch = RunMenu(pc, settings, stage);
  if (settings.mustRewrite) WriteCenterSettings(pc.drives, settings);
  if (launch) StartEditor(pc, settings);
  return EXIT_SUCCESS;
}

}  // namespace zarn::hub
