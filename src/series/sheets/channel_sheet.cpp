// The channel sheet, whose columns follow the model and whose rows may form banks.
#include "radio/model/channel_shift.h"
#include "radio/sheet_labels.h"
#include "series/ids.h"
#include "series/model/channels.h"
#include "series/sheet_table.h"
#include "support/format.h"

namespace zarn::series {
namespace {

using editor::LayoutKind;
using editor::SheetDescriptor;
using radio::kBankSize;
using radio::WithGaps;
using support::Format;

// Runs down the row labels of a trunking bank.
constexpr std::string_view kTrunkingLabel = "SmarTrunk.......";

// Words of the item list.
constexpr int kFirstOfSecondPage = 20;
// Both breaks count words, gaps included, in the list that ChannelColumns returns. A column added
// or dropped ahead of a break shifts the items behind it, so the break has to be counted again.
constexpr int kFirstOfThirdPage = 46;

// Builds the item list of the table for one model: item ids with negative words as the gaps
// between them.
std::vector<int> ChannelColumns(Model model) {
  using namespace item;
  // The ten columns that both kinds of model share come first; the extended flag picks the form of
  // the tenth.
  std::vector<editor::ItemId> ids{kChannelMarks,  kRxFrequency,
                                  kTxFrequency,   kRxTone,
                                  kTxTone,        kChannelName,
                                  kChannelOption, kRfPower,
                                  kLockout,       model.extended ? kTenScanLists : kFiveScanLists};
  if (model.pmr) {
    ids.insert(ids.end(),
               {kMonitorKey, kUpDownKeys, kAudio1, kAudio2, kLogin, kAutoReset, kChannelMute,
                kToneFormat, kTxCode1, kTxCode2, kTxCode3, kIdPosition, kRxCodeRow});
  } else {
    // Auto reset and login are in both branches but at different places, so they cannot move up to
    // the shared columns.
    ids.insert(ids.end(), {kAutoReset, kTwoToneCode, kLogin});
  }
  std::vector<int> words = WithGaps(ids);
  // The list ends with a gap here, so overwriting the last word loses no item. It sets the
  // distance to the scrambler columns, which bring their own gaps and are therefore added after
  // WithGaps.
  if (!model.pmr) words.back() = -2;
  words.insert(words.end(), {kScrambler, -1, kScramblerCode, -2});
  return words;
}

// Without banks a row has a plain number. In a bank the number starts again at 1: the fourth row
// of a bank gives ". 4", and in a flagged bank the letter "r" of the trunking label with " 4". The
// label has 16 characters, and a bank must not have more rows than that, as substr throws beyond
// the end.
std::string ChannelLabel(ConstMemory image, int row) {
  if (image.Get(kUnbanked)) return radio::CodeLabel(row);
  const int place = row % kBankSize;
  if (!BankFlag(image, row / kBankSize)) return Format(".%2d", place + 1);
  return Format("`i%s`h%2d", kTrunkingLabel.substr(place, 1), place + 1);
}

// Banks are numbered from 0 here, while the places in ChannelLabel are numbered from 1.
std::string ChannelCorner(ConstMemory image, int row) {
  if (image.Get(kUnbanked)) return radio::CodeCorner(row);
  const int bank = row / kBankSize;
  return Format(BankFlag(image, bank) ? "`iBnk\n`i %dT" : "Bnk\n %d", bank);
}

}  // namespace

SheetDescriptor ChannelSheet(const editor::Environment& environment, const Document& document,
                             radio::Channels& channels) {
  // Sets what depends on the open data, which is why these fields are missing from the descriptor
  // below. A bankRows of 0 stands for a list without banks.
  const auto adjust = [&document](SheetDescriptor& shape) {
    const bool banks = !document.Image().Get(kUnbanked);
    shape.rows = document.CurrentModel().ChannelCount();
    shape.items = ChannelColumns(document.CurrentModel());
    shape.hintPage = banks ? hint::kChannelBanks : hint::kChannelList;
    shape.bankRows = banks ? kBankSize : 0;
  };
  return {.id = sheet::kChannels,
          .layout = LayoutKind::kTable,
          .place = {5, 8},
          .headerLines = 2,
          .firstColumn = 2,
          .adjust = adjust,
          .guard = radio::ChannelGuard{channels, environment.settings, item::kChannelMarks,
                                       item::kRxFrequency},
          .rowLabel = [&document](int row) { return ChannelLabel(document.Image(), row); },
          .corner = [&document](int row) { return ChannelCorner(document.Image(), row); },
          .printBreaks = {kFirstOfSecondPage, kFirstOfThirdPage}};
}

}  // namespace zarn::series
