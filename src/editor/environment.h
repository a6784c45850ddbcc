// What an editor has before it has any data: its command line, texts, settings and screen.
#pragma once

#include <string>
#include <string_view>

#include "editor/command_line.h"
#include "editor/profile.h"
#include "editor/settings.h"
#include "editor/text_file.h"
#include "platform/pc.h"
#include "screen/keyboard.h"
#include "screen/scheduler.h"
#include "screen/screen.h"

namespace zarn::editor {

struct Environment {
  // A missing text file is fatal.
  Environment(const platform::FullScreenPc& machine, const EditorProfile& build,
              platform::Arguments arguments);

  // The path of a file in the program directory, and of the one that has the program's name.
  std::string ProgramFile(std::string_view name) const;
  std::string OwnFile(std::string_view extension) const;

  // False when the text file cannot be read; the texts are then as they were.
  bool OpenOvl();
  void WriteSettings() const;

  // Run a program and wait for it. Keys typed for this one before it starts are not handed on, and
  // those typed for that one are not read here when it has ended.
  support::Result<int, platform::RunError> SpawnWait(const platform::Command& command);
  support::Result<int, platform::RunError> RunShell(const platform::DirRecord& directory);

  const platform::FullScreenPc& pc;
  const EditorProfile& profile;
  const CommandLine commandLine;
  bool makerMode;
  TextFile texts;
  Settings settings;
  screen::Screen screen;
  screen::Keyboard keyboard;
  screen::Scheduler scheduler;
};

}  // namespace zarn::editor
