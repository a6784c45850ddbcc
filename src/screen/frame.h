// The frames around windows, and the line characters of code page 437 that they are made of.
#pragma once

#include <cstdint>

#include "screen/canvas.h"
#include "screen/colour.h"

namespace zarn::screen {

namespace glyph {
constexpr char kLightShade = '\xB0';
constexpr char kVertical = '\xB3';
constexpr char kDoubleVertical = '\xBA';
constexpr char kDownTee = '\xC2';
constexpr char kHorizontal = '\xC4';
constexpr char kDoubleHorizontal = '\xCD';
constexpr char kDoubleUpTee = '\xCF';
constexpr char kDoubleDownTee = '\xD1';
constexpr char kFullBlock = '\xDB';
constexpr char kUpperHalfBlock = '\xDF';
}  // namespace glyph

// The "ends" are side edges of corner and tee pieces: they turn a one-row window into a line
// that joins the double sides of the windows above and below it.
enum class FrameStyle {
  kNone,
  kBox,
  kBoxOpenLeft,
  kBoxOpenRight,
  kBoxSingleRight,  // its right side is a single line with tees
  kAsciiOpenBelow,
  kSides,
  kLeftSide,
  kTopEnds,
  kMiddleEnds,
  kBottomEnds,
  kBottomRightEnd,
};

// The style that a text file means by a number, which is limited to 0..14.
FrameStyle FrameStyleByNumber(int number);

// Each is 1 or 0.
struct FrameEdges {
  int top, bottom, left, right;
};

FrameEdges EdgesOf(FrameStyle style);
Rect OuterRect(Rect content, FrameStyle style);
void DrawWindowFrame(Canvas& canvas, Rect content, FrameStyle style, Attribute attribute);

}  // namespace zarn::screen
