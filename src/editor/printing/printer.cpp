#include "editor/printing/printer.h"

#include <algorithm>
#include <span>

#include "screen/canvas.h"
#include "support/arithmetic.h"

namespace zarn::editor {
namespace {

using support::Count;
using support::Rect;

Rect BoundsOf(const Picture& picture) {
  return {picture.place.x, picture.place.y, Count(picture.lines.front()), Count(picture.lines)};
}

void AppendSideBySide(Page& page, const std::vector<Picture>& pictures) {
  Rect band = BoundsOf(pictures.front());
  for (const Picture& picture : pictures) band = Union(band, BoundsOf(picture));
  Page lines(band.height, std::string(band.width, ' '));
  for (const Picture& picture : pictures) {
    int y = picture.place.y - band.y;
    for (const std::string& line : picture.lines) {
      lines[y++].replace(picture.place.x - band.x, line.size(), line);
    }
  }
  page.insert(page.end(), lines.begin(), lines.end());
}

// The first pass goes on the page that has been begun.
void PrintBand(const SheetPainter& painter, std::span<Sheet* const> band,
               std::vector<Page>& pages) {
  std::vector<std::vector<std::vector<Picture>>> passes;  // by pass, window-full and sheet
  for (const Sheet* sheet : band) {
    std::vector<PrintPass> painted = painter.Paint(*sheet);
    passes.resize(std::max(passes.size(), painted.size()));
    for (int pass = 0; pass < Count(painted); ++pass) {
      passes[pass].resize(std::max(passes[pass].size(), painted[pass].size()));
      for (int part = 0; part < Count(painted[pass]); ++part) {
        passes[pass][part].push_back(std::move(painted[pass][part]));
      }
    }
  }
  for (int pass = 0; pass < Count(passes); ++pass) {
    if (pass > 0) pages.emplace_back();
    for (const std::vector<Picture>& part : passes[pass]) AppendSideBySide(pages.back(), part);
  }
}

}  // namespace

std::vector<Page> PrintSheetChain(const SheetPainter& painter, const std::vector<Sheet*>& chain) {
  std::vector<Page> pages(1);
  for (auto first = chain.begin(); first != chain.end();) {
    const int y = (*first)->defined.place.y;
    const auto end = std::find_if(first, chain.end(),
                                  [y](const Sheet* sheet) { return sheet->defined.place.y != y; });
    PrintBand(painter, {first, end}, pages);
    first = end;
  }
  return pages;
}

std::string PrintSheetGroup(const SheetPainter& painter, const PrintLayout& layout, Sheet& sheet,
                            const std::string& header) {
  const std::vector<Sheet*> chain = sheet.Chain();
  std::vector<Page> pages = layout(painter, chain);
  for (const Sheet* member : chain) {
    if (member->defined.printAppendix) pages.push_back(member->defined.printAppendix());
  }
  std::string text;
  for (const Page& page : pages) {
    text += header;
    for (const std::string& line : page) text += line + '\n';
    text += '\f';
  }
  return text;
}

}  // namespace zarn::editor
