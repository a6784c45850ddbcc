#include "variant/sheets.h"

#include "radio/model/channel_shift.h"
#include "support/format.h"

namespace zarn::variant {
namespace {

using radio::kBankSize;
using support::ConstMemory;
using support::Format;

constexpr int kChannelHints = 100;
constexpr int kBankedChannelHints = 101;

// The word of the item list that the twelfth column stands in.
constexpr int kChannelPrintBreak = 22;

}  // namespace

std::vector<int> WithGaps(const std::vector<editor::ItemId>& items) {
  std::vector<int> words;
  for (const editor::ItemId item : items) words.insert(words.end(), {item, -1});
  return words;
}

void ShapeChannelSheet(editor::SheetDescriptor& shape, ConstMemory image, Model model) {
  const bool banks = HasSeveralBanks(image, model);
  shape.rows = UsableChannels(image, model);
  shape.bankRows = banks ? kBankSize : 0;
  shape.hintPage = banks ? kBankedChannelHints : kChannelHints;
  shape.printBreaks = {kChannelPrintBreak};
}

std::string ChannelLabel(ConstMemory image, Model model, int row) {
  if (HasSeveralBanks(image, model)) return Format(".%2d", row % kBankSize + 1);
  return Format("%3d", row + 1);
}

std::string ChannelCorner(ConstMemory image, Model model, int cursorRow) {
  if (HasSeveralBanks(image, model)) return Format("Bnk\n %d", cursorRow / kBankSize + 1);
  return CodeCorner(cursorRow);
}

std::string CodeLabel(int row) { return Format("%3d", row + 1); }

std::string RxCodeLabel(int row, int rows) {
  return row == rows - 1 ? " G" : Format("%2d", row + 1);
}

std::string CodeCorner(int /*cursorRow*/) { return "CH\nNo."; }

std::string ToneLabel(int row) { return Format("%3X", row); }

std::string ToneCorner(int /*cursorRow*/) { return "Tone\n No."; }

std::function<std::string(int)> NumberedLabels(std::string_view word) {
  return [word](int row) { return Format("%-4s%2d", row == 0 ? word : "", row + 1); };
}

}  // namespace zarn::variant
