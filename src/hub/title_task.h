// The title animation, the automatic start that is timed by it, and the two hints around the menu.
#pragma once

#include "hub/banner.h"
#include "hub/menu_task.h"
#include "hub/settings.h"
#include "hub/tick_watch.h"
#include "screen/scheduler.h"

namespace zarn::hub {

// The move of the banner behind which the remembered editor starts by itself.
enum class AutoStartStage { kNever, kSlideIn, kSweep, kHighlights };

class TitleTask {
 public:
  TitleTask(screen::Screen& screen, const platform::Clock& clock, const MenuTask& menu,
            ControlCenterSettings& settings, AutoStartStage stage);

  screen::Activity Run();
  // After the menu's, since the hint keeps above the menu.
  void FitToScreen();

 private:
  enum class Step {
    kSlideIn,
    kFirstPause,
    kSweep,
    kSecondPause,
    kHighlights,
    kThirdPause,
    kRise,
    kMoveLeft,
    kAtRest,
  };

  // These two tell whether the step is over.
  bool Animate();
  bool Pause(AutoStartStage stage);
  screen::Point HintPlace() const;
  screen::Point PromptPlace() const;
  void KeepPrompt();

  screen::Screen& screen_;
  const MenuTask& menu_;
  ControlCenterSettings& settings_;
  AutoStartStage stage_;
  TickWatch ticks_;
  Banner banner_;
  screen::WindowPtr hint_;
  screen::WindowPtr prompt_;
  Step step_ = Step::kSlideIn;
  int pausedTicks_ = 0;
};

}  // namespace zarn::hub
