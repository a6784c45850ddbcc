// The trunking-unit editor's data sheets, and its access-code box.
#pragma once

#include <vector>

#include "editor/sheets/sheet_descriptor.h"

namespace zarn::trunk {

std::vector<editor::SheetDescriptor> SheetTable();

}  // namespace zarn::trunk
