#include "hub/menu_task.h"

#include <algorithm>

#include "hub/windows.h"
#include "screen/markup.h"
#include "screen/tones.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::hub {
namespace {

namespace key = platform::key;
using screen::Activity;

constexpr int kWidth = 43;
constexpr int kHeight = 7;
constexpr int kFramedHeight = kHeight + 2;

constexpr std::string_view kNotInstalled =
    "`S`EErr`Z: %s is not installed\n"
    "\n"
    " %s is not exist in the same\n"
    " directory as the HUBT4350.EXE.\n";
constexpr std::string_view kContinue = "`FPush any key to continue.";

constexpr std::size_t kMakerCodeLength = 6;
constexpr std::string_view kMakerTone = "900,160";

// The end of the maker word is enough here.
std::string_view MakerCode(std::string_view word) {
  return word.substr(word.size() - std::min(word.size(), kMakerCodeLength));
}

screen::Rect MenuPlace(screen::Size screen) {
  return {(screen.width - kWidth) / 2, (screen.height - kFramedHeight) / 2, kWidth, kHeight};
}

screen::Attribute EntryColour(bool present, bool selected) {
  if (present) return selected ? colour::kBlackOnGrey : colour::kWhiteOnBlue;
  return selected ? colour::kBlackOnRed : colour::kBlackOnBlue;
}

}  // namespace

MenuTask::MenuTask(const platform::FullScreenPc& pc, screen::Screen& screen,
                   screen::Scheduler& scheduler, ControlCenterSettings& settings)
    : pc_(pc),
      screen_(screen),
      scheduler_(scheduler),
      settings_(settings),
      selectedAtStart_(settings.selected),
      keyboard_(pc.console),
      window_(OpenWindow(screen, MenuPlace(screen.Extent()), screen::FrameStyle::kBox,
                         colour::kWhiteOnBlue)) {
  ShowMenu();
}

Activity MenuTask::Run() {
  if (settings_.autoLaunch) {
    Launch();
  } else if (const platform::KeyCode key = keyboard_.GetKey(); key != key::kNone) {
    TakeKey(key);
  }
  return Activity::kIdle;
}

void MenuTask::FitToScreen() {
  const screen::Rect place = MenuPlace(screen_.Extent());
  window_->MoveWindow({place.x, place.y});
}

void MenuTask::TakeKey(platform::KeyCode key) {
  if (ShowsLaunchError()) {
    ShowMenu();
    return;
  }
  WatchForMakerCode(key);
  settings_.interactive = true;
  switch (support::UpperChar(key)) {
    case key::kEscape:
    case 'Q':
    case 'X':
    case key::kAltX:
    case key::kAltF4: scheduler_.RequestQuit(); break;
    case key::kUp: MoveSelection(-1); break;
    case key::kDown: MoveSelection(1); break;
    case key::kEnter: Launch(); break;
    default: break;
  }
}

void MenuTask::WatchForMakerCode(platform::KeyCode key) {
  history_.Record(key);
  if (!history_.EndsWith(MakerCode(pc_.config.makerWord))) return;
  settings_.normalMode = false;
  screen::PlayToneSequence(pc_.console, pc_.clock, kMakerTone, screen::ToneUnit::kMilliseconds);
}

void MenuTask::MoveSelection(int step) {
  settings_.selected = support::Wrap(settings_.selected + step, kEditorCount);
  ShowMenu();
}

void MenuTask::Launch() {
  if (!settings_.present.at(settings_.selected)) {
    settings_.autoLaunch = false;
    settings_.interactive = true;
    ShowLaunchError();
    return;
  }
  if (settings_.selected != selectedAtStart_) settings_.mustRewrite = true;
  state_ = State::kLaunching;
  scheduler_.RequestQuit();
}

void MenuTask::ShowMenu() {
  state_ = State::kChoosing;
  window_->SetOwnAttr(colour::kWhiteOnBlue);
  window_->ClearWindow();
  for (int entry = 0; entry < kEditorCount; ++entry) {
    window_->PutLine({0, entry}, support::PadText(kEditors.at(entry).menuLine, kWidth),
                     EntryColour(settings_.present.at(entry), entry == settings_.selected));
  }
}

void MenuTask::ShowLaunchError() {
  state_ = State::kLaunchError;
  const Editor& editor = kEditors.at(settings_.selected);
  window_->SetOwnAttr(colour::kYellowOnRed);
  window_->ClearWindow();
  window_->WindowPrint(support::Format(kNotInstalled, editor.product, editor.file));
  window_->PutLine({kWidth - screen::VisibleLength(kContinue), kHeight - 1}, kContinue);
}

}  // namespace zarn::hub
