// The stack of windows over the desktop, and the compositor that puts them on the console.
#pragma once

#include <functional>
#include <vector>

#include "platform/console.h"
#include "screen/canvas.h"
#include "screen/colour.h"
#include "screen/window.h"

namespace zarn::screen {

// What sets one program's screen apart from another's.
struct ScreenBuildParams {
  int maxRows;
  int windows;    // the desktop counts as one
  int heapBytes;  // all window buffers together stay below this, at two bytes a cell
  ColourForm colours = ColourForm::kCodes;
};

// It must outlive its windows.
class Screen {
 public:
  Screen(platform::Console& console, const ScreenBuildParams& params);

  // The console's size as far as the build can use it, and not below the least that the program
  // asks for: a console that is smaller shows the screen cut off at its edges.
  Size Extent() const { return desktop_.Extent(); }
  void KeepAtLeast(Size least) { least_ = least; }
  // Called when the extent has changed, to put the windows where the new one wants them. The
  // desktop has been tiled anew already, with what it last showed.
  void OnResize(std::function<void()> layout) { layout_ = std::move(layout); }
  // True when the console's size has changed; the next refresh then draws the whole screen, after
  // the layout when the extent has changed too.
  bool FollowConsole();
  // Counts the changes of the extent, for a window that is placed beside another.
  int ExtentChanges() const { return extentChanges_; }

  // A blank window on top of the others; null when the pool or the heap has no room for it.
  WindowPtr CreateWindow(WindowSpec spec, const ColourRecord& colours);

  // Puts the window, with its scroll bars, directly below another; with none, on top.
  void RaiseWindow(const Window& window, const Window* above = nullptr);
  // The same with all that is attached to the window, and below all that is attached to the other.
  void RaiseWindowChain(const Window& window, const Window* above = nullptr);
  void LowerWindowChain(const Window& window);
  // The number of windows above it.
  int Depth(const Window& window) const;

  // What shows where no window is.
  void PaintDesktop(ScreenCell fill);
  void PaintDesktop(const Canvas& pattern);
  void SetColourMap(const ColourMap& map);
  void SetCursor(platform::Cursor cursor);

  // Nothing reaches the console before a refresh, which does nothing when nothing has changed.
  void RefreshScreen();
  int Refreshes() const { return refreshes_; }
  // A refresh for when the console may have lost the picture.
  void RedrawWholeScreen();

  // While the scheduler is busy, it refreshes only once in so many cycles.
  void SetRefreshDelay(int cycles);
  void RaiseRefreshCountdown(int cycles);
  void CountDownToRefresh();

 private:
  friend class Window;

  void MarkDirty() { dirty_ = true; }
  void DestroyWindow(const Window& window);
  Point NextCascadePosition();

  platform::Console& console_;
  ScreenBuildParams params_;
  Size consoleSize_;
  Size least_;
  std::function<void()> layout_;
  int extentChanges_ = 0;
  std::vector<const Window*> stack_;  // the topmost first
  Canvas desktopPattern_{{1, 1}};
  Canvas desktop_;
  Canvas composed_;
  ColourMap colourMap_;
  platform::Cursor cursor_;
  Point cascade_{1, 0};
  bool dirty_ = true;
  int refreshDelay_ = 0;
  int refreshCountdown_ = 0;
  int refreshes_ = 0;
};

}  // namespace zarn::screen
