/*
 * Scales the view's size and offset in the buffer to a thumb's length and position on the bar,
 * then corrects the position at the ends.
 */
#include "screen/thumb.h"

#include <algorithm>

#include "support/arithmetic.h"

namespace zarn::screen {
namespace {

Thumb KeepOffTheEnds(Thumb thumb, int bar, bool startShown, bool endShown) {
  const int last = bar - thumb.length;
  // A shown end wins over a shown start.
  thumb.position = endShown ? last : support::Limit(thumb.position, startShown ? 0 : 1, last - 1);
  return thumb;
}

int Rounded(double value) { return static_cast<int>(value + 0.5); }

}  // namespace

// For example, 20 rows on a bar of 20, in a buffer of 101 seen from row 40, give length 4 and
// position 8.
Thumb VerticalThumb(int barHeight, int visibleHeight, int bufferHeight, int viewY) {
  const int rows = bufferHeight - 1;
  const int length =
      support::Limit(Rounded(1.0 * barHeight * visibleHeight / rows), 1, barHeight - 1);
  const int position = Rounded(viewY * (barHeight + 0.1) / std::max(rows - 2, 1));
  return KeepOffTheEnds({position, length}, barHeight, viewY == 0, visibleHeight + viewY >= rows);
}

Thumb HorizontalThumb(int visibleWidth, int bufferWidth, int viewX) {
  const int columns = bufferWidth - 1;
  const int length = std::min(visibleWidth * visibleWidth / columns + 1, visibleWidth - 1);
  return KeepOffTheEnds({visibleWidth * viewX / columns, length}, visibleWidth, viewX == 0,
                        visibleWidth + viewX >= columns);
}

}  // namespace zarn::screen
