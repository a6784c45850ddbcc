// A rectangle of character cells: a window's buffer, the desktop, the composed screen, a page.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/console.h"
#include "support/geometry.h"

namespace zarn::screen {

using platform::ScreenCell;
using support::Point;
using support::Rect;
using support::Size;

// What lies outside is not written, and reads as a blank.
class Canvas {
 public:
  explicit Canvas(Size size, ScreenCell fill = {}) : size_(size), cells_(size.Area(), fill) {}

  Size Extent() const { return size_; }
  std::span<ScreenCell> Cells() { return cells_; }
  std::span<const ScreenCell> Cells() const { return cells_; }
  // The cells of one row from this place on, as far as they exist.
  std::span<ScreenCell> Run(Point from, int count);

  ScreenCell At(Point place) const { return Holds(place) ? cells_[Index(place)] : ScreenCell{}; }
  // Fills the target with the cells of one row from this place on.
  void CopyRun(Point from, std::span<ScreenCell> target) const;
  std::string Text(Point from, int count) const;

  void Put(Point place, ScreenCell cell) {
    if (Holds(place)) cells_[Index(place)] = cell;
  }
  void Fill(Rect rect, ScreenCell cell);

 private:
  bool Holds(Point p) const {
    return p.x >= 0 && p.x < size_.width && p.y >= 0 && p.y < size_.height;
  }
  int Index(Point place) const { return place.y * size_.width + place.x; }

  Size size_;
  std::vector<ScreenCell> cells_;
};

}  // namespace zarn::screen
