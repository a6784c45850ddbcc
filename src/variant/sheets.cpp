/*
 * Shapes the channel sheet for the current data and labels its rows. All three functions ask
 * HasSeveralBanks, so the layout, the labels and the corner agree on whether channels are counted
 * within a bank or straight through.
 */
#include "variant/sheets.h"

#include "radio/model/channel_shift.h"
#include "radio/sheet_labels.h"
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

void ShapeChannelSheet(editor::SheetDescriptor& shape, ConstMemory image, Model model) {
  const bool banks = HasSeveralBanks(image, model);
  shape.rows = UsableChannels(image, model);
  shape.bankRows = banks ? kBankSize : 0;
  shape.hintPage = banks ? kBankedChannelHints : kChannelHints;
  shape.printBreaks = {kChannelPrintBreak};
}

std::string ChannelLabel(ConstMemory image, Model model, int row) {
  // Labels start again at 1 in every bank; the corner tells which bank the cursor is in, so
  // neither is enough alone.
  if (HasSeveralBanks(image, model)) return Format(".%2d", row % kBankSize + 1);
  return Format("%3d", row + 1);
}

std::string ChannelCorner(ConstMemory image, Model model, int cursorRow) {
  if (HasSeveralBanks(image, model)) return Format("Bnk\n %d", cursorRow / kBankSize + 1);
  return radio::CodeCorner(cursorRow);
}

}  // namespace zarn::variant
