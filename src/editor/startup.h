// The steps between the first screen and the user's first key.
#pragma once

#include "editor/editor.h"
#include "editor/panels/opening_screen.h"
#include "editor/panels/panels.h"
#include "editor/sheets/control_task.h"

namespace zarn::editor {

// Owns the tasks that run for as long as the editor does, so it must outlive the main loop.
class Startup {
 public:
  Startup(Editor& editor, Transfer& transfer);
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;
  ~Startup();

  // One step a cycle, since a step's message parks this task. It ends parked under the control
  // task.
  screen::Activity StartupTask();

 private:
  enum class Step { kOpenScreen, kTakeArguments, kAwaitOpening, kReadAtStart, kHandOver };

  void OpenScreen();
  void TakeArguments();
  // Everything that is open is laid out anew, as it was and with what it holds.
  void FollowScreen();

  Editor& editor_;
  Transfer& transfer_;
  Panels panels_;
  OpeningScreen opening_;
  ControlTask controlTask_;
  Step step_ = Step::kOpenScreen;
  bool readAtStart_;
};

}  // namespace zarn::editor
