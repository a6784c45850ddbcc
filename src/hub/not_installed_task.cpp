#include "hub/not_installed_task.h"

#include <algorithm>
#include <string_view>

#include "hub/windows.h"

namespace zarn::hub {
namespace {

using screen::Activity;
using screen::Rect;

constexpr std::string_view kNote = "`S`E\x1B`ZNot installed";  // 1B is an arrow to the left

// In columns.
constexpr int kWidth = 14;
constexpr int kGapToMenu = 2;
constexpr int kStepOut = 4;
constexpr int kStepBack = 2;

int HiddenColumn(Rect menu) { return menu.Right() - kWidth; }

}  // namespace

Activity NotInstalledTask::Run() {
  const bool wanted = !menu_.ShowsLaunchError() && !settings_.present.at(settings_.selected);
  if (!wanted) return note_ ? SlideBack() : Activity::kIdle;
  const int row = menu_.Window().Place().y + settings_.selected;
  if (!note_ || note_->Place().y != row) OpenBeside(row);
  return SlideOut();
}

void NotInstalledTask::OpenBeside(int row) {
  note_ = OpenWindow(screen_, {HiddenColumn(menu_.Window().Place()), row, kWidth, 1},
                     screen::FrameStyle::kBox, colour::kYellowOnRed);
  note_->PutLine({0, 0}, kNote);
  screen_.RaiseWindow(*note_, &menu_.Window());
}

Activity NotInstalledTask::SlideOut() {
  const Rect place = note_->Place();
  const int end = menu_.Window().Place().Right() + kGapToMenu;
  if (place.x == end) return Activity::kIdle;
  if (ticks_.NewTick()) note_->MoveWindow({std::min(place.x + kStepOut, end), place.y});
  return Activity::kTicking;
}

Activity NotInstalledTask::SlideBack() {
  const Rect place = note_->Place();
  if (ticks_.NewTick()) note_->MoveWindow({place.x - kStepBack, place.y});
  if (note_->Place().x < HiddenColumn(menu_.Window().Place())) note_.reset();
  return Activity::kTicking;
}

}  // namespace zarn::hub
