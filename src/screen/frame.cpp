/*
 * Describes each frame style as a set of edges, 0 or 1 cell thick, together with the characters to
 * draw them. FrameOf is the single source for both, so the outer size from OuterRect and the
 * drawing in DrawWindowFrame agree. Styles come either directly or from a number through
 * FrameStyleByNumber.
 */
#include "screen/frame.h"

#include "support/arithmetic.h"

namespace zarn::screen {
namespace {

struct FrameCharSet {
  std::uint8_t topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left;
};

constexpr FrameCharSet kDouble{201, 205, 187, 186, 188, 205, 200, 186};
constexpr FrameCharSet kDoubleSingleRight{201, 205, 209, 179, 207, 205, 200, 186};
constexpr FrameCharSet kAscii{'+', '-', '+', '|', '|', '-', '|', '|'};
// This set and the next two name only the side characters and leave the others 0. The styles that
// use them have no top or bottom edge, so those zeros are not drawn.
constexpr FrameCharSet kTopCorners{.right = 187, .left = 201};
constexpr FrameCharSet kTees{.right = 182, .left = 199};
constexpr FrameCharSet kBottomCorners{.right = 188, .left = 200};

struct Frame {
  FrameEdges edges;
  FrameCharSet characters;
};

constexpr Frame FrameOf(FrameStyle style) {
  switch (style) {
    // Leaves the switch for the empty frame below, which has no edges.
    case FrameStyle::kNone: break;
    case FrameStyle::kBox: return {{1, 1, 1, 1}, kDouble};
    case FrameStyle::kBoxOpenLeft: return {{1, 1, 0, 1}, kDouble};
    case FrameStyle::kBoxOpenRight: return {{1, 1, 1, 0}, kDouble};
    case FrameStyle::kBoxSingleRight: return {{1, 1, 1, 1}, kDoubleSingleRight};
    case FrameStyle::kAsciiOpenBelow: return {{1, 0, 1, 1}, kAscii};
    case FrameStyle::kSides: return {{0, 0, 1, 1}, kDouble};
    case FrameStyle::kLeftSide: return {{0, 0, 1, 0}, kDouble};
    case FrameStyle::kTopEnds: return {{0, 0, 1, 1}, kTopCorners};
    case FrameStyle::kMiddleEnds: return {{0, 0, 1, 1}, kTees};
    case FrameStyle::kBottomEnds: return {{0, 0, 1, 1}, kBottomCorners};
    case FrameStyle::kBottomRightEnd: return {{0, 0, 0, 1}, kBottomCorners};
  }
  return {};
}

}  // namespace

FrameStyle FrameStyleByNumber(int number) {
  using enum FrameStyle;
  // The position in this table is the style's number, so entries must keep their order. Some
  // numbers share a style: 2, 4 and 6 all mean no frame.
  constexpr FrameStyle kStyles[] = {kBox,         kAsciiOpenBelow, kNone,           kSides,
                                    kNone,        kBottomEnds,     kNone,           kSides,
                                    kMiddleEnds,  kTopEnds,        kBottomRightEnd, kBoxSingleRight,
                                    kBoxOpenLeft, kLeftSide,       kBoxOpenRight};
  // A number outside the table takes the nearest end: -1 gives kBox and 20 gives kBoxOpenRight.
  return kStyles[support::Limit(number, 0, support::Count(kStyles) - 1)];
}

FrameEdges EdgesOf(FrameStyle style) { return FrameOf(style).edges; }

// Grows the content by the edges that the style has: 10 x 5 cells at (4, 3) with kBox become 12 x
// 7 at (3, 2), while kBoxOpenRight makes them only 11 wide.
Rect OuterRect(Rect content, FrameStyle style) {
  const FrameEdges edges = EdgesOf(style);
  return {content.x - edges.left, content.y - edges.top, content.width + edges.left + edges.right,
          content.height + edges.top + edges.bottom};
}

// The piece for an edge that the style lacks is 0 cells wide or high, and so draws nothing.
void DrawWindowFrame(Canvas& canvas, Rect content, FrameStyle style, Attribute attribute) {
  const auto [edges, set] = FrameOf(style);
  // Fill clips at the canvas border, so a frame that lies partly outside is drawn as far as it
  // fits.
  const auto draw = [&](Rect rect, std::uint8_t c) { canvas.Fill(rect, {c, attribute}); };
  const int left = content.x - 1;
  const int top = content.y - 1;
  // The straight edges span just the content, and the corners are separate pieces. The content's
  // own cells are left untouched.
  draw({content.x, top, content.width, edges.top}, set.top);
  draw({content.x, content.Bottom(), content.width, edges.bottom}, set.bottom);
  draw({left, content.y, edges.left, content.height}, set.left);
  draw({content.Right(), content.y, edges.right, content.height}, set.right);
  // A corner is as wide as its side edge and as high as its top or bottom edge, so it appears only
  // when the style has both. With kBoxOpenLeft this piece is 0 wide, and the top line begins at
  // the content's first column.
  draw({left, top, edges.left, edges.top}, set.topLeft);
  draw({content.Right(), top, edges.right, edges.top}, set.topRight);
  draw({left, content.Bottom(), edges.left, edges.bottom}, set.bottomLeft);
  draw({content.Right(), content.Bottom(), edges.right, edges.bottom}, set.bottomRight);
}

}  // namespace zarn::screen
