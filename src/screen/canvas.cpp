/*
 * Implements the canvas operations that span several cells, clipping writes at the border and
 * reading blanks beyond it.
 */
#include "screen/canvas.h"

#include <algorithm>

#include "support/arithmetic.h"

namespace zarn::screen {

std::span<ScreenCell> Canvas::Run(Point from, int count) {
  // The end is computed from the unclipped start: five cells from x = -2 leave the three at 0 to
  // 2.
  const int first = std::max(from.x, 0);
  const int end = std::min(from.x + count, size_.width);
  if (from.y < 0 || from.y >= size_.height || end <= first) return {};
  return Cells().subspan(from.y * size_.width + first, end - first);
}

void Canvas::CopyRun(Point from, std::span<ScreenCell> target) const {
  const int count = support::Count(target);
  // A run wholly inside its row is copied in one go; otherwise each cell goes through At, which
  // supplies the blanks.
  if (Holds(from) && from.x + count <= size_.width) {
    std::copy_n(cells_.begin() + Index(from), count, target.begin());
    return;
  }
  for (int i = 0; i < count; ++i) target[i] = At({from.x + i, from.y});
}

std::string Canvas::Text(Point from, int count) const {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(At({from.x + i, from.y}).character);
  return text;
}

void Canvas::Fill(Rect rect, ScreenCell cell) {
  for (int y = rect.y; y < rect.Bottom(); ++y)
    std::ranges::fill(Run({rect.x, y}, rect.width), cell);
}

}  // namespace zarn::screen
