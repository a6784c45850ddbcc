// The status panel and the hint panel under the menu bar, and the desktop behind everything.
#pragma once

#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/environment.h"
#include "editor/sheets/control.h"

namespace zarn::editor {

// A window of lines behind all others, which is built anew when its lines or colours change.
class Panel {
 public:
  Panel(screen::Screen& screen, support::Rect place, screen::FrameStyle frame)
      : screen_(screen), place_(place), frame_(frame) {}

  void Show(std::vector<std::string> lines, const screen::ColourRecord& colours);
  void Hide() { window_.reset(); }

 private:
  screen::Screen& screen_;
  support::Rect place_;
  screen::FrameStyle frame_;
  std::vector<std::string> lines_;
  screen::WindowPtr window_;
};

class Panels {
 public:
  Panels(Environment& environment, const Presentation& presentation, const Control& control);

  screen::Activity StatusPanelTask();
  screen::Activity HintPanelTask();

 private:
  const TextFile& texts_;
  const Settings& settings_;
  const Presentation& presentation_;
  const Control& control_;
  Panel status_;
  Panel hints_;
};

// A plain desktop, from the two colour codes and the character of the text "bg".
screen::ScreenCell DesktopCell(const TextFile& texts);

}  // namespace zarn::editor
