// The pieces that both editions build their sheet tables from.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/sheets/sheet_descriptor.h"
#include "support/memory.h"
#include "variant/model/model.h"

namespace zarn::variant {

// An item list with a gap of one column behind each item.
std::vector<int> WithGaps(const std::vector<editor::ItemId>& items);

// Gives the channel sheet its rows, banks, hint page and print break for these data.
void ShapeChannelSheet(editor::SheetDescriptor& shape, support::ConstMemory image, Model model);
std::string ChannelLabel(support::ConstMemory image, Model model, int row);
std::string ChannelCorner(support::ConstMemory image, Model model, int cursorRow);

// Row labels and corners of the other tables.
std::string CodeLabel(int row);
// The last of the RX codes' rows is the group call's.
std::string RxCodeLabel(int row, int rows);
std::string CodeCorner(int cursorRow);
std::string ToneLabel(int row);
std::string ToneCorner(int cursorRow);
// For a labelled sheet: the rows' numbers, the first of them behind a word of four letters.
std::function<std::string(int row)> NumberedLabels(std::string_view word);

}  // namespace zarn::variant
