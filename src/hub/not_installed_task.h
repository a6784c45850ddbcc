// The red note that slides out from behind the menu while the selected editor is missing.
#pragma once

#include "hub/menu_task.h"
#include "hub/settings.h"
#include "hub/tick_watch.h"
#include "screen/scheduler.h"

namespace zarn::hub {

class NotInstalledTask {
 public:
  NotInstalledTask(screen::Screen& screen, const platform::Clock& clock, const MenuTask& menu,
                   const ControlCenterSettings& settings)
      : screen_(screen), menu_(menu), settings_(settings), ticks_(clock) {}

  screen::Activity Run();

 private:
  void OpenBeside(int row);
  screen::Activity SlideOut();
  screen::Activity SlideBack();

  screen::Screen& screen_;
  const MenuTask& menu_;
  const ControlCenterSettings& settings_;
  TickWatch ticks_;
  screen::WindowPtr note_;
};

}  // namespace zarn::hub
