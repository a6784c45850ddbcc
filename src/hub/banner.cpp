/*
 * Animates a text banner that starts in the lower right corner of the screen and travels up and
 * then left. Each movement is a method that does one step a call and returns true once it is
 * finished. SlideIn, Sweep and HighlightLetters share one counter, which Advance sets back to zero
 * at the end, so each has to be finished before another begins. Rise and MoveLeft read their
 * progress from the window's place instead.
 */
#include "hub/banner.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "hub/windows.h"
#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::hub {
namespace {

constexpr std::array<std::string_view, 6> kLines{
    "RP-T4350 Revision 2.2",
    "",
    "ZARN ZCF-3(Zarn Cloning Format-3) cloning software",
    "Control Center for ZR-T4350 series (Revision 1-2)",
    "For use by authorised ZARN dealers and service staff.",
    "Program only frequencies that the radio is licensed for.",
};
constexpr int kWidth = 59;
constexpr int kHeight = support::Count(kLines);

constexpr int kSlideFraction = 4;  // each step covers a quarter of what is left

// A slanted band of light; all but the number of ticks are columns.
constexpr int kSweepTicks = 18;
constexpr int kBandWidth = 40;
constexpr int kBandSpeed = 8;
constexpr int kBandSlant = 10;

// The line and the column count from zero within kLines, so a change to those texts can call for
// new places here.
struct Highlight {
  int tick;
  int line;
  int column;
  int length = 1;
};

constexpr Highlight kHighlights[] = {
    {0, 0, 0, 8},   // RP-T4350
    {0, 0, 9, 8},   // Revision
    {0, 0, 18, 3},  // 2.2
    {0, 2, 5},      // Z(CF-3)
    {6, 3, 0},      // C(ontrol)
    {12, 3, 8},     // C(enter)
    {18, 3, 22},    // T
    {24, 3, 23},    // 4
    {30, 3, 24},    // 3
    {36, 3, 25},    // 5
    {40, 3, 26},    // 0
};
// The last letter lights up at tick 40, so the finished picture stands for 13 more ticks. An entry
// at tick 54 or later would not be reached.
constexpr int kHighlightTicks = 54;

screen::Rect StartPlace(screen::Size screen) {
  return {screen.width - kWidth, screen.height - kHeight, kWidth, kHeight};
}

}  // namespace

Banner::Banner(screen::Screen& screen)
    : screen_(screen),
      window_(OpenWindow(screen, StartPlace(screen.Extent()), screen::FrameStyle::kNone,
                         colour::kGreyOnBlack)) {}

// The lines come from the left and from the right by turns.
bool Banner::SlideIn() {
  // The first call hides 58 columns and shows one. The steps then shrink, 14, 11, 8 and so on, but
  // not below 1, so the counter gets to 58 and the last call draws the lines in place.
  const int hidden = kWidth - 1 - counter_;
  for (int line = 0; line < kHeight; ++line) {
    window_->PutLine({line % 2 == 0 ? -hidden : hidden, line},
                     support::PadText(kLines.at(line), kWidth));
  }
  return Advance(std::max(1, (kWidth - counter_) / kSlideFraction), kWidth);
}

bool Banner::Sweep() {
  window_->FillWindowAttrs({0, 0, kWidth, kHeight}, window_->OwnAttr());
  for (int line = 0; line < kHeight; ++line) {
    window_->FillWindowAttrs({counter_ * kBandSpeed - line * kBandSlant, line, kBandWidth, 1},
                             colour::kWhiteOnBlack);
  }
  return Advance(1, kSweepTicks);
}

bool Banner::HighlightLetters() {
  for (const Highlight& letters : kHighlights) {
    if (letters.tick != counter_) continue;
    window_->FillWindowAttrs({letters.column, letters.line, letters.length, 1},
                             colour::kYellowOnBlack);
  }
  if (!Advance(1, kHighlightTicks)) return false;
  screen_.LowerWindowChain(*window_);  // its way up leads behind the menu
  return true;
}

bool Banner::Rise() {
  const screen::Rect place = window_->Place();
  // The call that finds the window at the top moves nothing, so a climb of 19 rows takes 20 calls.
  if (place.y == 0) return true;
  window_->MoveWindow({place.x, place.y - 1});
  return false;
}

bool Banner::MoveLeft() {
  const screen::Rect place = window_->Place();
  if (place.x == 0) return true;
  window_->MoveWindow({place.x - 1, place.y});
  return false;
}

void Banner::FitToScreen(bool rising) {
  const screen::Rect corner = StartPlace(screen_.Extent());
  const screen::Rect place = window_->Place();
  // While rising, the banner is pulled back only where it lies beyond the new corner, so a larger
  // screen leaves it where it is. Before that it goes to the corner itself.
  window_->MoveWindow(rising
                          ? screen::Point{std::min(place.x, corner.x), std::min(place.y, corner.y)}
                          : screen::Point{corner.x, corner.y});
}

bool Banner::Advance(int step, int end) {
  counter_ += step;
  if (counter_ < end) return false;
  counter_ = 0;
  return true;
}

}  // namespace zarn::hub
