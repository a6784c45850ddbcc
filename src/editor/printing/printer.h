// Printing chains of sheets, page by page, to the printer device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/printing/sheet_painter.h"
#include "platform/drives.h"

namespace zarn::editor {

using Page = std::vector<std::string>;

// Lays a chain of sheets out on pages. The appendices of its sheets are not its business.
using PrintLayout =
    std::function<std::vector<Page>(const SheetPainter&, const std::vector<Sheet*>& chain)>;

// Sheets that stand side by side on the screen do so on paper. Each pass starts a page.
std::vector<Page> PrintSheetChain(const SheetPainter& painter, const std::vector<Sheet*>& chain);

// The text of a chain's pages and appendices, each behind the header and before a form feed.
std::string PrintSheetGroup(const SheetPainter& painter, const PrintLayout& layout, Sheet& sheet,
                            const std::string& header);

}  // namespace zarn::editor
