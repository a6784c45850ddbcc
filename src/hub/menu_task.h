// The menu in the middle of the screen: it takes all keys, and ends the main loop.
#pragma once

#include "hub/settings.h"
#include "platform/pc.h"
#include "screen/keyboard.h"
#include "screen/scheduler.h"
#include "screen/screen.h"

namespace zarn::hub {

class MenuTask {
 public:
  MenuTask(const platform::FullScreenPc& pc, screen::Screen& screen, screen::Scheduler& scheduler,
           ControlCenterSettings& settings);

  screen::Activity Run();
  // Centres the menu again.
  void FitToScreen();

  const screen::Window& Window() const { return *window_; }
  bool ShowsLaunchError() const { return state_ == State::kLaunchError; }
  // Whether the main loop has ended for the selected editor to be started.
  bool Launching() const { return state_ == State::kLaunching; }

 private:
  enum class State { kChoosing, kLaunchError, kLaunching };

  void TakeKey(platform::KeyCode key);
  void WatchForMakerCode(platform::KeyCode key);
  void MoveSelection(int step);
  void Launch();
  void ShowMenu();
  void ShowLaunchError();

  const platform::FullScreenPc& pc_;
  screen::Screen& screen_;
  screen::Scheduler& scheduler_;
  ControlCenterSettings& settings_;
  int selectedAtStart_;
  screen::Keyboard keyboard_;
  screen::KeyHistory history_;
  screen::WindowPtr window_;
  State state_ = State::kChoosing;
};

}  // namespace zarn::hub
