// Edition B's data sheets, and the sheet of the programmable characters.
#pragma once

#include <vector>

#include "editor/environment.h"
#include "editor/sheets/sheet_descriptor.h"
#include "radio/items/channel_sheet.h"
#include "support/memory.h"

namespace zarn::variantb {

// The sheets keep hold of all three arguments.
std::vector<editor::SheetDescriptor> SheetTable(const editor::Environment& environment,
                                                support::Memory image, radio::Channels& channels);

}  // namespace zarn::variantb
