// Places and sizes on a text screen, in cells, counted from 0 at the top left.
#pragma once

#include <algorithm>

namespace zarn::support {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  constexpr int Area() const { return width * height; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The first column and the first row beyond the rectangle.
  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

constexpr Rect Union(Rect a, Rect b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

}  // namespace zarn::support
