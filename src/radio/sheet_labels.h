// The columns, row labels and corners that the radio editors' tables have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ids.h"

namespace zarn::radio {

// An item list with a gap of one column behind each item.
std::vector<int> WithGaps(const std::vector<editor::ItemId>& items);
// The same with a gap in front too.
std::vector<int> BetweenGaps(const std::vector<editor::ItemId>& items);

std::string CodeLabel(int row);
// The last of the RX codes' rows is the group call's.
std::string RxCodeLabel(int row, int rows);
std::string CodeCorner(int cursorRow);
std::string ToneLabel(int row);
std::string ToneCorner(int cursorRow);
// For a labelled sheet: the rows' numbers, the first of them behind a word of four letters.
std::function<std::string(int row)> NumberedLabels(std::string_view word);

}  // namespace zarn::radio
