// Edition A's data sheets.
#pragma once

#include <vector>

#include "editor/sheets/sheet_descriptor.h"
#include "radio/items/channel_sheet.h"
#include "varianta/model/memory_map.h"

namespace zarn::varianta {

std::vector<editor::SheetDescriptor> SheetTable(Memory image, const radio::ChannelGuard& guard);

}  // namespace zarn::varianta
