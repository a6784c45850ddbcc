// Turns pictures into the few bytes that take a terminal from one to the next.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/terminal/dialect.h"
#include "platform/terminal/palette.h"

namespace zarn::platform {

struct Picture {
  support::Size size;
  std::vector<ScreenCell> cells;  // row by row
  Cursor cursor;
};

// Remembers what it has sent, so a terminal that something else has changed needs a new painter.
class Painter {
 public:
  Painter(const Dialect& dialect, support::Size screen) : dialect_(dialect), screen_(screen) {}

  // What does not fit on the screen is left out.
  std::string Paint(const Picture& picture, const Palette& palette);

 private:
  static constexpr std::int16_t kUnknown = -1;

  struct Pen {
    std::int16_t foreground = kUnknown;
    std::int16_t background = kUnknown;
    bool operator==(const Pen&) const = default;
  };

  static Pen PenFor(std::uint8_t attribute, const Palette& palette);
  void Clear(support::Size pictureSize, const Palette& palette);
  void Put(support::Point place, ScreenCell cell, const Palette& palette);
  void MoveTo(support::Point place);
  void SetPen(Pen pen);
  void SetCursor(Cursor cursor);

  Dialect dialect_;
  support::Size screen_;
  std::string output_;

  std::optional<support::Size> pictureSize_;
  std::optional<Palette> palette_;  // that of the shown cells; nothing while they are unknown
  std::vector<ScreenCell> shown_;
  Pen pen_;
  std::optional<support::Point> place_;
  CursorShape shape_ = CursorShape::kHidden;
};

// The sequence that puts the terminal's cursor there.
std::string CursorAddress(support::Point place);

}  // namespace zarn::platform
