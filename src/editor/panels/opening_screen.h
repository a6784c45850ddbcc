// The box that greets the user for a moment at the start.
#pragma once

#include "editor/dialogs/messages.h"
#include "editor/environment.h"

namespace zarn::editor {

class OpeningScreen {
 public:
  OpeningScreen(Environment& environment, Messages& messages)
      : environment_(environment), messages_(messages) {}

  // It goes away when its time is up, or at a key, which stays for whoever reads keys next.
  void Show();
  bool Showing() const { return box_ != nullptr; }
  // Centres the box again.
  void FitToScreen();

 private:
  void OpenBox();
  screen::Activity OpeningTask();

  Environment& environment_;
  Messages& messages_;
  screen::WindowPtr box_;
  platform::Instant end_{};
};

}  // namespace zarn::editor
