#include "variant/box_printer.h"

#include <span>

namespace zarn::variant {
namespace {

using editor::Page;
using editor::Picture;

// A table has no sides on the screen; on paper it gets them.
void PrintWindowRows(std::span<const std::string> rows, Page& page) {
  for (std::string row : rows) {
    if (row.front() == ' ') row.front() = '|';
    row.back() = row.back() == '-' || row.back() == '+' ? '+' : '|';
    page.push_back(std::move(row));
  }
}

void PrintBox(const editor::SheetDescriptor& shape, const editor::PrintPass& pass, Page& page) {
  const bool hasBottomLine = shape.layout == editor::LayoutKind::kColumns;
  for (const Picture& picture : pass) {
    std::span<const std::string> rows = picture.lines;
    if (&picture != &pass.front() && shape.bankRows == 0) {
      rows = rows.subspan(shape.place.y - picture.place.y);
    }
    if (&picture != &pass.back() && hasBottomLine) rows = rows.first(rows.size() - 1);
    PrintWindowRows(rows, page);
  }
  if (!hasBottomLine) PrintWindowRows({&pass.front().lines.front(), 1}, page);
}

}  // namespace

std::vector<Page> PrintBoxes(const editor::SheetPainter& painter,
                             const std::vector<editor::Sheet*>& chain) {
  std::vector<Page> pages(1);
  for (const editor::Sheet* sheet : chain) {
    const std::vector<editor::PrintPass> passes = painter.Paint(*sheet);
    for (const editor::PrintPass& pass : passes) {
      if (&pass != &passes.front()) pages.emplace_back();
      PrintBox(sheet->CurrentShape(), pass, pages.back());
    }
  }
  return pages;
}

}  // namespace zarn::variant
