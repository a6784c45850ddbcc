#include "editor/panels/opening_screen.h"

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {

namespace {

// The frame's colour code, the seconds to stay, and the frame's style.
std::string Form(const TextFile& texts) { return support::PadText(texts.Text("opn"), 3); }

}  // namespace

void OpeningScreen::Show() {
  OpenBox();
  if (!box_) return;
  const int seconds = support::Limit(Form(environment_.texts)[1] - '0', 1, 9);
  end_ = environment_.pc.clock.Now() + std::chrono::seconds(seconds);
  environment_.scheduler.AddTask([this] { return OpeningTask(); });
}

void OpeningScreen::FitToScreen() {
  if (box_) OpenBox();
}

void OpeningScreen::OpenBox() {
  const std::string form = Form(environment_.texts);
  const screen::FrameStyle frame = screen::FrameStyleByNumber(support::Limit(form[2] - '0', 0, 9));
  box_.reset();
  box_ = messages_.ListBox(environment_.texts.Lines("opening"), frame);
  if (box_) box_->SetOwnAttr(screen::ColourCodeToAttr(form[0]));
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
