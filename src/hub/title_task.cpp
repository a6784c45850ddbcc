#include "hub/title_task.h"

#include <algorithm>
#include <string_view>

#include "hub/windows.h"
#include "screen/markup.h"

namespace zarn::hub {
namespace {

using screen::Activity;

constexpr std::string_view kHint = "Push arrow key to select.";
constexpr std::string_view kPrompt = "`7`O>`GSelect and push [Enter]";
constexpr int kHintRowsAboveMenu = 3;
constexpr int kAutoStartTicks = 4;

screen::WindowPtr OpenLine(screen::Screen& screen, screen::Point place, std::string_view text) {
  screen::WindowPtr window = OpenWindow(screen, {place.x, place.y, screen::VisibleLength(text), 1},
                                        screen::FrameStyle::kNone, colour::kWhiteOnBlack);
  window->PutLine({0, 0}, text);
  return window;
}

}  // namespace

TitleTask::TitleTask(screen::Screen& screen, const platform::Clock& clock, const MenuTask& menu,
                     ControlCenterSettings& settings, AutoStartStage stage)
    : screen_(screen),
      menu_(menu),
      settings_(settings),
      stage_(stage),
      ticks_(clock),
      banner_(screen),
      hint_(OpenLine(screen, HintPlace(), kHint)) {}

Activity TitleTask::Run() {
  if (settings_.interactive) hint_.reset();
  if (ticks_.NewTick() && Animate()) step_ = static_cast<Step>(static_cast<int>(step_) + 1);
  if (settings_.autoLaunch) return Activity::kBusy;
  if (step_ != Step::kAtRest) return Activity::kTicking;
  KeepPrompt();
  return Activity::kIdle;
}

bool TitleTask::Animate() {
  switch (step_) {
    case Step::kSlideIn: return banner_.SlideIn();
    case Step::kFirstPause: return Pause(AutoStartStage::kSlideIn);
    case Step::kSweep: return banner_.Sweep();
    case Step::kSecondPause: return Pause(AutoStartStage::kSweep);
    case Step::kHighlights: return banner_.HighlightLetters();
    case Step::kThirdPause: return Pause(AutoStartStage::kHighlights);
    case Step::kRise: return banner_.Rise();
    case Step::kMoveLeft: return banner_.MoveLeft();
    case Step::kAtRest: break;
  }
  return false;
}

bool TitleTask::Pause(AutoStartStage stage) {
  if (settings_.interactive || stage != stage_) return true;
  settings_.autoLaunch = ++pausedTicks_ >= kAutoStartTicks;
  return false;
}

void TitleTask::FitToScreen() {
  banner_.FitToScreen(step_ >= Step::kRise);
  if (hint_) hint_->MoveWindow(HintPlace());
  if (prompt_) prompt_->MoveWindow(PromptPlace());
}

screen::Point TitleTask::HintPlace() const {
  const screen::Size size = screen_.Extent();
  const int column = (size.width - screen::VisibleLength(kHint)) / 2 + 1;
  const int row = std::min(menu_.Window().Place().y - kHintRowsAboveMenu, size.height / 3);
  return {column, row};
}

screen::Point TitleTask::PromptPlace() const {
  const screen::Size size = screen_.Extent();
  return {size.width - screen::VisibleLength(kPrompt), size.height - 1};
}

void TitleTask::KeepPrompt() {
  if (menu_.ShowsLaunchError()) {
    prompt_.reset();
  } else if (!prompt_) {
    prompt_ = OpenLine(screen_, PromptPlace(), kPrompt);
  }
}

}  // namespace zarn::hub
