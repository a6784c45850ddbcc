/*
 * Keeps the windows in stack_ and paints them over the tiled desktop into composed_, which goes to
 * the console. Changes set a dirty mark, and RefreshScreen does the drawing later, for instance
 * when the countdown runs out. A window belongs to whoever holds the pointer from CreateWindow;
 * stack_ has bare pointers, and a window takes its own out through DestroyWindow when it dies.
 */
#include "screen/screen.h"

#include <algorithm>

#include "support/arithmetic.h"

namespace zarn::screen {
namespace {

constexpr int kMaxColumns = 128;
constexpr int kBytesPerCell = 2;
constexpr int kDesktopBytes = 1;
constexpr int kCascadeMargin = 12;

Size Capped(Size size, const ScreenBuildParams& params) {
  return {std::min(size.width, kMaxColumns), std::min(size.height, params.maxRows)};
}

Size AtLeast(Size size, Size least) {
  return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

const Window* LastOfChain(const Window* window) {
  while (window && window->AttachedChild()) window = window->AttachedChild();
  return window;
}

}  // namespace

// consoleSize_, desktop_ and composed_ build on one another, so their order in the class matters.
Screen::Screen(platform::Console& console, const ScreenBuildParams& params)
    : console_(console),
      params_(params),
      consoleSize_(console.ScreenSize()),
      desktop_(Capped(consoleSize_, params)),
      composed_(desktop_) {}

bool Screen::FollowConsole() {
  const Size size = console_.ScreenSize();
  if (size == consoleSize_) return false;
  consoleSize_ = size;
  MarkDirty();
  // The caps come last, so they win over the least size that the program asked for.
  const Size extent = Capped(AtLeast(size, least_), params_);
  if (extent == Extent()) return true;
  desktop_ = Canvas(extent);
  PaintDesktop(desktopPattern_);
  ++extentChanges_;
  if (layout_) layout_();
  return true;
}

WindowPtr Screen::CreateWindow(WindowSpec spec, const ColourRecord& colours) {
  int cells = spec.buffer.Area();
  for (const Window* window : stack_) cells += window->Buffer().Extent().Area();
  // With params_.windows at 5, four windows fit, as the desktop takes one place. An 80 by 25
  // buffer alone counts as 1 + 2000 * 2 = 4001 bytes, which must be below heapBytes.
  const bool poolFull = support::Count(stack_) + 1 >= params_.windows;
  if (poolFull || kDesktopBytes + cells * kBytesPerCell >= params_.heapBytes) return nullptr;

  if (spec.place.x < 0) {
    const Point place = NextCascadePosition();
    spec.place = {place.x, place.y, spec.place.width, spec.place.height};
  }
  auto window = std::make_unique<Window>(*this, spec, colours);
  stack_.insert(stack_.begin(), window.get());
  MarkDirty();
  return window;
}

void Screen::DestroyWindow(const Window& window) {
  std::erase(stack_, &window);
  MarkDirty();
}

Point Screen::NextCascadePosition() {
  // On an 80 by 25 screen the first places are 4, 3 and then 8, 6; the division keeps x even.
  const Point place{(cascade_.x + 3) / 2 * 2, cascade_.y + 3};
  cascade_ = {(cascade_.x + 4) % std::max(Extent().width - kCascadeMargin, 1),
              (cascade_.y + 3) % std::max(Extent().height - kCascadeMargin, 1)};
  return place;
}

void Screen::RaiseWindow(const Window& window, const Window* above) {
  // Below itself is no place: once erased, the window could not be found again.
  if (above == &window) return;
  const std::vector before = stack_;
  std::erase(stack_, &window);
  stack_.insert(above ? std::ranges::find(stack_, above) + 1 : stack_.begin(), &window);
  if (stack_ != before) MarkDirty();
  for (const ScrollBar kind : {ScrollBar::kVertical, ScrollBar::kHorizontal}) {
    if (const Window* bar = window.Bar(kind)) RaiseWindow(*bar, &window);
  }
}

void Screen::RaiseWindowChain(const Window& window, const Window* above) {
  above = LastOfChain(above);
  for (const Window* member = &window; member; member = member->AttachedChild()) {
    RaiseWindow(*member, above);
    // RaiseWindow puts the vertical bar below the horizontal one, so the next member goes under
    // it.
    above = member->Bar(ScrollBar::kVertical) ? member->Bar(ScrollBar::kVertical) : member;
  }
}

void Screen::LowerWindowChain(const Window& window) {
  for (const Window* member = &window; member; member = member->AttachedChild()) {
    // The bottom of the stack is read anew for each member, so that the chain keeps its order down
    // there.
    RaiseWindow(*member, stack_.back());
  }
}

void Screen::PaintDesktop(ScreenCell fill) { PaintDesktop(Canvas({1, 1}, fill)); }

int Screen::Depth(const Window& window) const {
  return static_cast<int>(std::ranges::find(stack_, &window) - stack_.begin());
}

void Screen::PaintDesktop(const Canvas& pattern) {
  desktopPattern_ = pattern;
  const Size tile = pattern.Extent();
  for (int y = 0; y < Extent().height; ++y) {
    for (int x = 0; x < Extent().width; ++x) {
      desktop_.Put({x, y}, pattern.At({x % tile.width, y % tile.height}));
    }
  }
  MarkDirty();
}

void Screen::SetColourMap(const ColourMap& map) {
  colourMap_ = map;
  MarkDirty();
}

void Screen::SetCursor(platform::Cursor cursor) {
  if (cursor != cursor_) MarkDirty();
  cursor_ = cursor;
}

void Screen::RefreshScreen() {
  refreshCountdown_ = refreshDelay_;
  ++refreshes_;
  if (!dirty_) return;
  dirty_ = false;
  composed_ = desktop_;
  // From the bottom up, so that higher windows cover lower ones.
  std::for_each(stack_.rbegin(), stack_.rend(),
                [&](const Window* window) { window->ComposeWindow(composed_); });
  // The map works on the composed copy; the buffers of the windows keep their attributes.
  for (ScreenCell& cell : composed_.Cells()) cell.attribute = colourMap_.Map(cell.attribute);
  console_.Show(Extent(), composed_.Cells(), cursor_);
}

void Screen::RedrawWholeScreen() {
  MarkDirty();
  RefreshScreen();
}

void Screen::SetRefreshDelay(int cycles) { refreshDelay_ = std::max(cycles, 0); }

void Screen::RaiseRefreshCountdown(int cycles) {
  refreshCountdown_ = std::max(refreshCountdown_, cycles);
}

void Screen::CountDownToRefresh() {
  // A delay of 3 refreshes in every third cycle and 0 in each one, unless the countdown has been
  // raised.
  if (--refreshCountdown_ <= 0) RefreshScreen();
}

}  // namespace zarn::screen
