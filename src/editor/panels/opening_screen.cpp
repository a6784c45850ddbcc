#include "editor/panels/opening_screen.h"

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {

void OpeningScreen::Show() {
  // The frame's colour code, the seconds to stay, and the frame's style.
  const std::string form = support::PadText(environment_.texts.Text("opn"), 3);
  const int seconds = support::Limit(form[1] - '0', 1, 9);
  const screen::FrameStyle frame = screen::FrameStyleByNumber(support::Limit(form[2] - '0', 0, 9));
  box_ = messages_.ListBox(environment_.texts.Lines("opening"), frame);
  if (!box_) return;
  box_->SetOwnAttr(screen::ColourCodeToAttr(form[0]));
  end_ = environment_.pc.clock.Now() + std::chrono::seconds(seconds);
  environment_.scheduler.AddTask([this] { return OpeningTask(); });
}

screen::Activity OpeningScreen::OpeningTask() {
  screen::Keyboard& keyboard = environment_.keyboard;
  if (environment_.pc.clock.Now() < end_ && !keyboard.KeyWaiting() && !keyboard.Held().alt) {
    environment_.screen.RaiseWindow(*box_);
    return screen::Activity::kTicking;
  }
  keyboard.IgnoreHeldAlt();
  box_.reset();
  environment_.scheduler.RemoveTask();
  return screen::Activity::kBusy;
}

}  // namespace zarn::editor
