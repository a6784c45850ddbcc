#include "editor/printing/sheet_painter.h"

#include <algorithm>
#include <limits>

#include "support/arithmetic.h"

namespace zarn::editor {
namespace {

namespace glyph = screen::glyph;
using support::Count;

// A window-full on paper is never less than on the PC's own screen.
constexpr int kLeastScreenRows = 25;
constexpr int kUnlimited = std::numeric_limits<int>::max();

bool IsCornerOrTee(unsigned char c) { return (c >= 0xB4 && c <= 0xDA && c != 0xD7) || c == 0xDC; }

char BoxCharToAscii(char c) {
  switch (c) {
    case glyph::kVertical:
    case glyph::kDoubleVertical: return '|';
    case glyph::kHorizontal:
    case glyph::kDoubleHorizontal: return '-';
    case glyph::kLightShade:
    case glyph::kFullBlock: return ' ';
    default: return IsCornerOrTee(c) ? '+' : c;
  }
}

Picture TakePicture(const screen::Window& main) {
  const support::Rect bounds = main.ChainBounds();
  screen::Canvas canvas({bounds.width, bounds.height});
  main.ComposeChain(canvas, {-bounds.x, -bounds.y});
  Picture picture{{bounds.x, bounds.y}};
  for (int y = 0; y < bounds.height; ++y) {
    picture.lines.push_back(BoxCharsToAscii(canvas.Text({0, y}, bounds.width)));
  }
  return picture;
}

}  // namespace

std::string BoxCharsToAscii(std::string_view text) {
  std::string plain(text);
  std::ranges::transform(plain, plain.begin(), BoxCharToAscii);
  return plain;
}

std::vector<PrintPass> SheetPainter::Paint(const Sheet& sheet) const {
  Sheet copy{.defined = sheet.defined, .shape = sheet.CurrentShape()};
  const std::vector<int> words = copy.shape.items;
  std::vector<int> ends = copy.shape.printBreaks;
  std::erase_if(ends, [&](int end) { return end >= Count(words); });
  ends.push_back(Count(words));

  std::vector<PrintPass> passes;
  int first = 0;
  for (const int end : ends) {
    copy.shape.items.assign(words.begin() + std::exchange(first, end), words.begin() + end);
    passes.push_back(PaintPass(copy));
  }
  return passes;
}

PrintPass SheetPainter::PaintPass(Sheet& copy) const {
  // Never refreshed, so nothing of it reaches the console.
  screen::Screen paper(console_, {params_.maxRows, params_.windows, kUnlimited, params_.colours});
  const support::Size room{kUnlimited, std::max(paper.Extent().height, kLeastScreenRows)};
  const auto [width, height] = FitWindowToScreen(copy.shape, sheets_.Width(copy.shape), room);

  PrintPass pass;
  for (int row = 0; row < copy.shape.rows; row += height) {
    const auto windows =
        sheets_.BuildWindows(copy, paper, {width, std::min(height, copy.shape.rows - row)});
    windows->ScrollTo({0, row});
    windows->DrawQueuedRows();
    windows->DrawCorner(row);
    pass.push_back(TakePicture(windows->Main()));
  }
  return pass;
}

}  // namespace zarn::editor
