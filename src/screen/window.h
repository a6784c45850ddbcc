// A text window: a buffer of cells, the part of it that is shown, a frame and scroll bars.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screen/canvas.h"
#include "screen/colour.h"
#include "screen/frame.h"

namespace zarn::screen {

class Screen;
class Window;

// Letting go of a window destroys it, with its attached window and its scroll bars.
using WindowPtr = std::unique_ptr<Window>;

struct WindowSpec {
  Rect place;  // of the content; the frame lies outside. A negative x asks for a cascade place.
  Size buffer;
  FrameStyle frame = FrameStyle::kNone;
};

enum class ScrollBar { kVertical, kHorizontal };
enum class ScrollDirection { kUp, kDown };

// Made by Screen::CreateWindow. Places inside a window are those of its buffer.
class Window {
 public:
  Window(Screen& screen, const WindowSpec& spec, const ColourRecord& colours);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  Rect Place() const { return place_; }
  Rect Outer() const { return OuterRect(place_, frame_); }
  Point View() const { return view_; }
  const Canvas& Buffer() const { return buffer_; }
  const ColourRecord& Colours() const { return colours_; }
  Attribute OwnAttr() const { return own_; }

  // Writes a text with markup at the write cursor. It runs on into the next row, and the buffer
  // scrolls when it is full. The text attribute stays as the markup left it.
  void WindowPrint(std::string_view text);
  void SetWindowCursor(Point place);
  // Writes a text with markup that starts in the given attribute, which "`Z" goes back to, and
  // that is cut off at the end of its row.
  void PutLine(Point place, std::string_view text, Attribute attribute);
  void PutLine(Point place, std::string_view text) { PutLine(place, text, own_); }

  // For the frame, for blanks and for text from now on; what is written keeps its colours.
  void SetOwnAttr(Attribute attribute);
  void ClearWindow();
  void ClearRow(int row);
  void ScrollWindowLines(ScrollDirection direction);
  void FillWindowAttrs(Rect cells, Attribute attribute);

  // The cursor highlight: grey, or black in a grey window. A cell gets its colours back.
  Attribute HighlightAttr() const;
  void MarkCells(Point from, int count);
  void UnmarkCells(Point from, int count);

  // These two take the attached windows and the scroll bars along.
  void MoveWindow(Point to);
  void SetWindowOverrideAttr(std::optional<Attribute> attribute);

  // The child goes to the end of the chain of attached windows. A null child is passed over.
  Window* AttachWindow(WindowPtr child);
  Window* AttachedChild() const { return child_.get(); }

  void ScrollWindowTo(Point view);
  void AddScrollBar(ScrollBar kind);
  Window* Bar(ScrollBar kind) const;

  // Draws frame and content, shifted by the offset.
  void ComposeWindow(Canvas& canvas, Point offset = {}) const;
  // The same with the attached windows beneath, and without scroll bars: a picture for paper.
  void ComposeChain(Canvas& canvas, Point offset) const;
  // The smallest rectangle around this window and the attached ones, frames included.
  Rect ChainBounds() const;

 private:
  ScreenCell Blank() const { return {' ', own_}; }
  void ScrollWhenFull();
  void DrawThumbs();
  void DrawWindowContent(Canvas& canvas, Rect to) const;

  Screen& screen_;
  Rect place_;
  FrameStyle frame_;
  ColourRecord colours_;
  Attribute own_;
  Attribute textAttr_;
  std::optional<Attribute> override_;
  Canvas buffer_;
  Point view_;
  int writeCursor_ = 0;  // column plus row times the buffer's width
  WindowPtr child_;
  WindowPtr verticalBar_;
  WindowPtr horizontalBar_;
};

}  // namespace zarn::screen
