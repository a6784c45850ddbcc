// The editions' print layout: the sheets of a chain one below the other, each in a closed box.
#pragma once

#include <vector>

#include "editor/printing/printer.h"

namespace zarn::variant {

// An editor::PrintLayout. Each print break starts a page, and each bank has a header of its own.
std::vector<editor::Page> PrintBoxes(const editor::SheetPainter& painter,
                                     const std::vector<editor::Sheet*>& chain);

}  // namespace zarn::variant
