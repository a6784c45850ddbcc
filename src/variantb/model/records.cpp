/*
 * Finds the records in an image and decodes the fields that need more than one read. The address
 * functions only return blocks; callers apply them with Sub, so that one address serves reading
 * and writing.
 */
#include "variantb/model/records.h"

#include "radio/model/frequency.h"

namespace zarn::variantb {
namespace {

// Indices run on from the base table into the multi one: with n base records, index n is the multi
// table's record 0.
Block InEitherTable(Table base, Table multi, int index) {
  return index < base.count ? base[index] : multi[index - base.count];
}

}  // namespace

Model ModelOf(ConstMemory image) { return {.pmr = image.Get(kPmr), .multi = image.Get(kMulti)}; }

void StoreModel(Memory image, Model model) {
  image.Set(kPmr, model.pmr);
  image.Set(kMulti, model.multi);
}

Block ChannelEntryAt(int channel) { return InEitherTable(kBaseChannels, kMultiChannels, channel); }

Block ChannelNameAt(int channel) {
  return InEitherTable(kBaseChannelNames, kMultiChannelNames, channel);
}

bool ChannelInUse(ConstMemory image, int channel) {
  return image.Sub(ChannelEntryAt(channel)).Get(channel::kEmptyMark) != channel::kEmpty;
}

bool AnyChannelInUse(ConstMemory image) {
  for (int channel = 0; channel < ModelOf(image).ChannelCount(); ++channel) {
    if (ChannelInUse(image, channel)) return true;
  }
  return false;
}

bool TxDiffersFromRx(ConstMemory entry) {
  return !radio::SameFrequency(entry.Sub(channel::kRxFrequency), entry.Sub(channel::kTxFrequency));
}

// Bank 0 has bit 7, bank 2 has bit 5.
Bit BankTrunkFlag(int bank) {
  return {.byte = kBankTrunkFlags.byte, .bit = 7 - support::CheckedIndex(bank, kBanks)};
}

int GetPatternValue(ConstMemory entry) {
  int pattern = 0;
  // The first flag listed weighs most: set, clear, set would read as 5.
  for (const Bit bit : channel::kMonitorAction) pattern = pattern << 1 | (entry.Get(bit) ? 1 : 0);
  return radio::kMonitorAction.Choice(pattern);
}

void SetPatternValue(Memory entry, int choice) {
  const int pattern = radio::kMonitorAction.Code(choice);
  // Counting down before each shift gives the first flag the highest place, in step with
  // GetPatternValue.
  int place = support::Count(channel::kMonitorAction);
  for (const Bit bit : channel::kMonitorAction) entry.Set(bit, (pattern >> --place & 1) != 0);
}

const radio::ChoiceCode& LoginCode(Model model) {
  return model.pmr ? radio::kLoginPmr : radio::kLoginLmr;
}

}  // namespace zarn::variantb
