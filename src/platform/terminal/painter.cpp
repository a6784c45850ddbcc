/*
 * Keeps a copy of the cells last sent and writes escape sequences and glyphs for those that now
 * look different. Paint walks the rows, and Put moves the cursor, sets the pen and adds the glyph,
 * all by appending to output_, which Paint hands over at its end. The pen, place and cursor shape
 * that the terminal was left with are remembered between calls, so what Paint returns has to reach
 * the terminal complete and in order.
 */
#include "platform/terminal/painter.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "platform/terminal/code_page.h"

namespace zarn::platform {
namespace {

constexpr std::string_view kHideCursor = "\033[?25l";
constexpr std::string_view kShowCursor = "\033[?25h";
constexpr std::string_view kPlainPen = "\033[m";
constexpr std::string_view kClearScreen = "\033[2J";
constexpr std::uint8_t kGreyOnBlack = 0x07;
constexpr std::uint8_t kFullBlock = 0xDB;

std::string CursorForward(int columns) {
  return std::string("\033[").append(std::to_string(columns)).append("C");
}

// A blank has no foreground to be seen.
bool LookAlike(ScreenCell a, ScreenCell b) {
  // Attributes 0x07 and 0x01 are alike on a blank, since both have background 0; 0x17 has
  // background 1 and is not.
  return a == b || (a.character == ' ' && b.character == ' ' &&
                    a.attribute / Palette::kRegisters == b.attribute / Palette::kRegisters);
}

}  // namespace

std::string Painter::Paint(const Picture& picture, const Palette& palette) {
  // Has to come before the palettes are compared: Clear empties palette_, which then differs from
  // every palette and so forces a full repaint.
  if (pictureSize_ != picture.size) Clear(picture.size, palette);
  const bool repaint = std::exchange(palette_, palette) != palette;
  const int width = std::min(picture.size.width, screen_.width);
  const int height = std::min(picture.size.height, screen_.height);
  for (int y = 0; y < height; ++y) {
    // Rows lie picture.size.width cells apart even where the screen is narrower, so cells must
    // hold the picture's whole area.
    const auto wanted = std::span(picture.cells).subspan(y * picture.size.width, width);
    const auto shown = std::span(shown_).subspan(y * picture.size.width, width);
    if (!repaint && std::memcmp(wanted.data(), shown.data(), wanted.size_bytes()) == 0) continue;
    for (int x = 0; x < width; ++x) {
      if (repaint || !LookAlike(wanted[x], shown[x])) Put({x, y}, wanted[x], palette);
    }
  }
  shown_ = picture.cells;
  const auto [x, y] = picture.cursor.place;
  SetCursor(x >= 0 && x < width && y >= 0 && y < height ? picture.cursor : Cursor{});
  return std::exchange(output_, {});
}

Painter::Pen Painter::PenFor(std::uint8_t attribute, const Palette& palette) {
  return {palette.TerminalColour(attribute % Palette::kRegisters),
          palette.TerminalColour(attribute / Palette::kRegisters)};
}

// Not every terminal clears in the pen's colour, so all cells count as unknown afterwards.
void Painter::Clear(support::Size pictureSize, const Palette& palette) {
  output_.append(kHideCursor).append(kPlainPen);
  shape_ = CursorShape::kHidden;
  pen_ = {};
  SetPen(PenFor(kGreyOnBlack, palette));
  output_ += kClearScreen;
  pictureSize_ = pictureSize;
  // Only the length matters here, as the forced repaint does not look at the old cells.
  shown_.resize(pictureSize.Area());
  palette_.reset();
}

void Painter::Put(support::Point place, ScreenCell cell, const Palette& palette) {
  MoveTo(place);
  Pen pen = PenFor(cell.attribute, palette);
  // In many fonts the block does not quite fill its cell, and an area of them would show seams.
  if (cell.character == kFullBlock) pen.background = pen.foreground;
  SetPen(pen);
  AppendGlyph(output_, cell.character);
  // Behind the last column this is no cell, so the next move is an absolute one.
  place_ = {place.x + 1, place.y};
}

void Painter::MoveTo(support::Point place) {
  if (place_ == place) return;
  // Being equal is ruled out above, so the distance is at least 1. From column 3 to column 10 of a
  // row this sends ESC [ 7 C.
  const bool ahead = place_ && place_->y == place.y && place_->x < place.x;
  output_ += ahead ? CursorForward(place.x - place_->x) : CursorAddress(place);
  place_ = place;
}

void Painter::SetPen(Pen pen) {
  if (pen == pen_) return;
  output_ += "\033[";
  // The pens differ, so at least one parameter is added and the last character is a semicolon for
  // the m to replace. After Clear both halves are unknown, and colours 7 on 0 give ESC [ 37;40m.
  if (pen.foreground != pen_.foreground) output_ += ForegroundParameters(pen.foreground) + ';';
  if (pen.background != pen_.background) output_ += BackgroundParameters(pen.background) + ';';
  output_.back() = 'm';
  pen_ = pen;
}

void Painter::SetCursor(Cursor cursor) {
  if (cursor.shape != CursorShape::kHidden) MoveTo(cursor.place);
  if (std::exchange(shape_, cursor.shape) == cursor.shape) return;
  switch (cursor.shape) {
    case CursorShape::kHidden: output_ += kHideCursor; break;
    case CursorShape::kNormal: output_.append(dialect_.normalCursor).append(kShowCursor); break;
    case CursorShape::kLarge: output_.append(dialect_.largeCursor).append(kShowCursor); break;
  }
}

std::string CursorAddress(support::Point place) {
  std::string address = "\033[";
  // The terminal counts from 1 and takes the row first: x 4, y 2 becomes ESC [ 3;5H.
  address.append(std::to_string(place.y + 1)).append(";");
  return address.append(std::to_string(place.x + 1)).append("H");
}

}  // namespace zarn::platform
