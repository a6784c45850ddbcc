// Where the thumb of a scroll bar stands. A buffer has one more row and column than it shows.
#pragma once

namespace zarn::screen {

struct Thumb {
  int position;
  int length;
  bool operator==(const Thumb&) const = default;
};

// A thumb touches an end of its bar only when the view shows that end.
Thumb VerticalThumb(int barHeight, int visibleHeight, int bufferHeight, int viewY);
Thumb HorizontalThumb(int visibleWidth, int bufferWidth, int viewX);

}  // namespace zarn::screen
