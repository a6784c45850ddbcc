/*
 * Builds the column lists and the row and corner texts for tables, with -1 standing for a gap and
 * rows counted from 0.
 */
#include "radio/sheet_labels.h"

#include "support/format.h"

namespace zarn::radio {

using support::Format;

std::vector<int> WithGaps(const std::vector<editor::ItemId>& items) {
  std::vector<int> words;
  // Items 3 and 7 give 3, -1, 7, -1.
  for (const editor::ItemId item : items) words.insert(words.end(), {item, -1});
  return words;
}

std::vector<int> BetweenGaps(const std::vector<editor::ItemId>& items) {
  std::vector<int> words = WithGaps(items);
  words.insert(words.begin(), -1);
  return words;
}

std::string CodeLabel(int row) { return Format("%3d", row + 1); }

std::string RxCodeLabel(int row, int rows) {
  return row == rows - 1 ? " G" : Format("%2d", row + 1);
}

std::string CodeCorner(int /*cursorRow*/) { return "CH\nNo."; }

// Unlike the code labels this counts from 0, in hexadecimal: row 10 shows "A".
std::string ToneLabel(int row) { return Format("%3X", row); }

std::string ToneCorner(int /*cursorRow*/) { return "Tone\n No."; }

std::function<std::string(int)> NumberedLabels(std::string_view word) {
  // The lambda keeps only a view of the word, so the word's characters must outlive the returned
  // function.
  return [word](int row) { return Format("%-4s%2d", row == 0 ? word : "", row + 1); };
}

}  // namespace zarn::radio
