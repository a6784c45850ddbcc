/*
 * Holds a window's text in a buffer of cells, of which place_ shows the part that starts at view_,
 * and draws it with its frame into a canvas. Printing, scrolling and marking mark the screen
 * dirty, and the screen calls ComposeWindow at its next refresh. An attached child and the scroll
 * bars are windows of their own that this one owns, so moves and override attributes are handed
 * down to them. An override is laid over the picture and leaves the buffer alone.
 */
#include "screen/window.h"

#include <algorithm>

#include "screen/markup.h"
#include "screen/screen.h"
#include "screen/thumb.h"

namespace zarn::screen {
namespace {

constexpr Attribute kGreyBackground = 0x70;
constexpr Attribute kBlackBackground = 0x00;
constexpr Attribute kBrightBackground = 0x80;

bool SameBackground(Attribute a, Attribute b) { return ((a ^ b) & kBackgroundMask) == 0; }

// Under a grey highlight the foreground is inverted, so that light text stays readable.
Attribute OnBackground(Attribute attribute, Attribute background, Attribute highlight) {
  const Attribute flip = highlight == kGreyBackground ? kForegroundMask : 0;
  return (background & kBackgroundMask) | ((attribute ^ flip) & kForegroundMask);
}

}  // namespace

Window::Window(Screen& screen, const WindowSpec& spec, const ColourRecord& colours)
    : screen_(screen),
      place_(spec.place),
      frame_(spec.frame),
      colours_(colours),
      own_(colours.WindowAttr()),
      textAttr_(own_),
      buffer_(spec.buffer, Blank()) {}

Window::~Window() { screen_.DestroyWindow(*this); }

void Window::WindowPrint(std::string_view text) {
  const int width = buffer_.Extent().width;
  while (!text.empty()) {
    const auto [kind, value] = TakeToken(text);
    if (kind == MarkupToken::Kind::kColour) {
      // textAttr_ outlives the call, so the next print goes on in this colour.
      textAttr_ = ApplyColour(value, textAttr_, colours_, own_);
    } else if (value == '\n') {
      // At width 40, cell 85 in row 2 leads to 120, the start of row 3.
      writeCursor_ = (writeCursor_ / width + 1) * width;
      ScrollWhenFull();
    } else if (kind == MarkupToken::Kind::kCharacter) {
      // Scrolling waits until a character needs the room, so a text can fill the last cell without
      // losing the top row.
      ScrollWhenFull();
      buffer_.Cells()[writeCursor_++] = {static_cast<std::uint8_t>(value), textAttr_};
    }
  }
  screen_.MarkDirty();
}

void Window::ScrollWhenFull() {
  const Size size = buffer_.Extent();
  if (writeCursor_ < size.Area()) return;
  ScrollWindowLines(ScrollDirection::kUp);
  SetWindowCursor({0, size.height - 1});
}

// A column past the width runs on into the next row. A place past the end is accepted here and
// handled by ScrollWhenFull at the next character.
void Window::SetWindowCursor(Point place) {
  writeCursor_ = std::max(place.x + place.y * buffer_.Extent().width, 0);
}

void Window::PutLine(Point place, std::string_view text, Attribute attribute) {
  // The own-colour code returns to the attribute given here, not to own_, and neither textAttr_
  // nor the write cursor changes.
  const Attribute own = attribute;
  while (!text.empty()) {
    const auto [kind, value] = TakeToken(text);
    if (kind == MarkupToken::Kind::kColour) {
      attribute = ApplyColour(value, attribute, colours_, own);
    } else if (kind == MarkupToken::Kind::kCharacter) {
      buffer_.Put(place, {static_cast<std::uint8_t>(value), attribute});
      ++place.x;
    }
  }
  screen_.MarkDirty();
}

void Window::SetOwnAttr(Attribute attribute) {
  own_ = textAttr_ = attribute;
  screen_.MarkDirty();
}

void Window::ClearWindow() {
  std::ranges::fill(buffer_.Cells(), Blank());
  writeCursor_ = 0;
  screen_.MarkDirty();
}

void Window::ClearRow(int row) {
  buffer_.Fill({0, row, buffer_.Extent().width, 1}, Blank());
  screen_.MarkDirty();
}

void Window::ScrollWindowLines(ScrollDirection direction) {
  const Size size = buffer_.Extent();
  const auto cells = buffer_.Cells();
  const bool up = direction == ScrollDirection::kUp;
  // The row that leaves comes round to the other end, where ClearRow blanks it.
  std::rotate(cells.begin(), up ? cells.begin() + size.width : cells.end() - size.width,
              cells.end());
  ClearRow(up ? size.height - 1 : 0);
}

void Window::FillWindowAttrs(Rect cells, Attribute attribute) {
  for (int y = cells.y; y < cells.Bottom(); ++y) {
    for (ScreenCell& cell : buffer_.Run({cells.x, y}, cells.width)) cell.attribute = attribute;
  }
  screen_.MarkDirty();
}

Attribute Window::HighlightAttr() const {
  return SameBackground(own_, kGreyBackground) ? kBlackBackground : kGreyBackground;
}

void Window::MarkCells(Point from, int count) {
  const Attribute highlight = HighlightAttr();
  for (ScreenCell& cell : buffer_.Run(from, count)) {
    // A cell that has the highlight already is left alone, so that marking twice does not flip its
    // foreground twice. A third background is told apart by the bright bit: in a window of 0x07,
    // 0x1F becomes 0x9F.
    if (SameBackground(cell.attribute, own_)) {
      cell.attribute = OnBackground(cell.attribute, highlight, highlight);
    } else if (!SameBackground(cell.attribute, highlight)) {
      cell.attribute |= kBrightBackground;
    }
  }
  screen_.MarkDirty();
}

void Window::UnmarkCells(Point from, int count) {
  // Derived from own_ as in MarkCells, so the window's background must stay the same between
  // marking and unmarking. Then 0x9F becomes 0x1F again.
  const Attribute highlight = HighlightAttr();
  for (ScreenCell& cell : buffer_.Run(from, count)) {
    if (SameBackground(cell.attribute, highlight)) {
      cell.attribute = OnBackground(cell.attribute, own_, highlight);
    } else if (!SameBackground(cell.attribute, own_)) {
      cell.attribute &= ~kBrightBackground;
    }
  }
  screen_.MarkDirty();
}

void Window::MoveWindow(Point to) {
  // Taken before place_ changes: a move from 4, 3 to 10, 5 shifts the followers by 6, 2.
  const Point step{to.x - place_.x, to.y - place_.y};
  for (Window* follower : {child_.get(), verticalBar_.get(), horizontalBar_.get()}) {
    if (follower) follower->MoveWindow({follower->place_.x + step.x, follower->place_.y + step.y});
  }
  place_.x = to.x;
  place_.y = to.y;
  screen_.MarkDirty();
}

void Window::SetWindowOverrideAttr(std::optional<Attribute> attribute) {
  for (Window* follower : {child_.get(), verticalBar_.get(), horizontalBar_.get()}) {
    if (follower) follower->SetWindowOverrideAttr(attribute);
  }
  override_ = attribute;
  screen_.MarkDirty();
}

Window* Window::AttachWindow(WindowPtr child) {
  if (child_) return child_->AttachWindow(std::move(child));
  child_ = std::move(child);
  return child_.get();
}

void Window::ScrollWindowTo(Point view) {
  if (view == view_) return;
  view_ = view;
  DrawThumbs();
  screen_.MarkDirty();
}

void Window::AddScrollBar(ScrollBar kind) {
  const bool vertical = kind == ScrollBar::kVertical;
  WindowPtr& bar = vertical ? verticalBar_ : horizontalBar_;
  if (bar) return;
  const Rect outer = Outer();
  const Rect place = vertical ? Rect{outer.Right(), outer.y, 1, outer.height}
                              : Rect{place_.x, outer.Bottom(), place_.width, 1};
  // The bar takes room in the pool and the heap like any window. Without room it is left out, and
  // a later call tries again.
  bar = screen_.CreateWindow({place, {place.width, place.height}}, colours_);
  if (!bar) return;
  bar->SetOwnAttr(own_);
  bar->ClearWindow();
  screen_.RaiseWindow(*bar, this);
  DrawThumbs();
}

Window* Window::Bar(ScrollBar kind) const {
  return (kind == ScrollBar::kVertical ? verticalBar_ : horizontalBar_).get();
}

void Window::DrawThumbs() {
  const Size size = buffer_.Extent();
  const auto draw = [](Window& bar, Thumb thumb, char character) {
    bar.ClearWindow();
    const auto cells = bar.buffer_.Cells();
    for (int i = thumb.position; i < std::min<int>(thumb.position + thumb.length, cells.size());
         ++i) {
      cells[i].character = character;
    }
  };
  // The buffer's last row does not count, so 20 rows shown of 21 leave nothing to scroll and no
  // thumb is drawn.
  if (verticalBar_ && place_.height < size.height - 1) {
    draw(*verticalBar_,
         VerticalThumb(verticalBar_->place_.height, place_.height, size.height, view_.y),
         glyph::kFullBlock);
  }
  if (horizontalBar_ && place_.width < size.width - 1) {
    draw(*horizontalBar_, HorizontalThumb(place_.width, size.width, view_.x),
         glyph::kUpperHalfBlock);
  }
}

void Window::ComposeWindow(Canvas& canvas, Point offset) const {
  const Rect to{place_.x + offset.x, place_.y + offset.y, place_.width, place_.height};
  DrawWindowFrame(canvas, to, frame_, override_.value_or(own_));
  DrawWindowContent(canvas, to);
}

void Window::ComposeChain(Canvas& canvas, Point offset) const {
  // The child comes first, so that this window covers it where they overlap.
  if (child_) child_->ComposeChain(canvas, offset);
  ComposeWindow(canvas, offset);
}

Rect Window::ChainBounds() const {
  return child_ ? Union(Outer(), child_->ChainBounds()) : Outer();
}

void Window::DrawWindowContent(Canvas& canvas, Rect to) const {
  for (int y = 0; y < to.height; ++y) {
    const std::span<ScreenCell> row = canvas.Run({to.x, to.y + y}, to.width);
    // When the window sticks out on the left, the row starts at the canvas edge and the hidden
    // columns are skipped: with to.x at -3 and view_.x at 10, copying starts at column 13.
    buffer_.CopyRun({view_.x + std::max(-to.x, 0), view_.y + y}, row);
    if (!override_) continue;
    for (ScreenCell& cell : row) cell.attribute = *override_;
  }
}

}  // namespace zarn::screen
