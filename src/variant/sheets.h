// The pieces that both editions build their sheet tables from.
#pragma once

#include <string>

#include "editor/sheets/sheet_descriptor.h"
#include "support/memory.h"
#include "variant/model/model.h"

namespace zarn::variant {

// Gives the channel sheet its rows, banks, hint page and print break for these data.
void ShapeChannelSheet(editor::SheetDescriptor& shape, support::ConstMemory image, Model model);
std::string ChannelLabel(support::ConstMemory image, Model model, int row);
std::string ChannelCorner(support::ConstMemory image, Model model, int cursorRow);

}  // namespace zarn::variant
