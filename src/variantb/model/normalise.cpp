/*
 * Brings an image into its canonical form, so that equal settings give equal bytes. NormaliseImage
 * runs a fixed series of steps that restore what the model lacks from the initial image and
 * recompute derived values such as the first channel, bank ends and first scan list. Steps that
 * clear channels come before those that look for channels in use. NewImage builds an empty image
 * and ends with the same series.
 */
#include "variantb/model/normalise.h"

#include <algorithm>
#include <optional>

#include "radio/model/channel_shift.h"
#include "radio/model/data_file_text.h"
#include "radio/model/digits.h"
#include "radio/model/key_options.h"
#include "variant/model/key_functions.h"
#include "variantb/model/channels.h"
#include "variantb/model/records.h"
#include "variantb/model/two_tone.h"

namespace zarn::variantb {
namespace {

void DeriveKeyBits(Memory image) {
  radio::DeriveKeyOptionBits(image, variant::kKeySlots, variant::kFirstOptionFunction);
  const auto keys = image.Sub(variant::kKeySlots).Bytes();
  image.Set(kFlaggedFunctionOnAKey, std::ranges::count(keys, kFlaggedFunction) > 0);
}

void RestoreFixedSettings(Memory image, ConstMemory initial) {
  // The heading includes the version byte, so a normalised image carries the initial file's
  // version until WriteDataFile stamps its own.
  image.Restore(initial, kImageHeading);
  const int step = image.Get(kMakerStep);
  // The step counts from 1: 1 and 12 stay, while 0 and 13 are replaced by the initial value.
  if (step < 1 || step > kMakerSteps) image.Restore(initial, kMakerStep);
  for (const Bits setting : kFixedSettings) image.Restore(initial, setting);
  for (const Bits flags : kUnusedFlags) image.Set(flags, 0);
}

// An LMR channel is muted exactly when it waits for a two-tone code.
void NormaliseLmrChannel(Memory entry, ConstMemory initial) {
  // For LMR this byte is the number of one code, and 0 means that the channel waits for none.
  const bool waitsForCode = entry.Get(channel::kRxCodes) != 0;
  for (const Bit bit : {channel::kMute, channel::kAudibleA, channel::kAudibleB}) {
    entry.Set(bit, waitsForCode);
  }
  for (const Bit bit : channel::kMonitorAction) entry.Restore(initial, bit);
  entry.Restore(initial, channel::kUpDownAction, channel::kPmrAutoReset,
                channel::kFiveToneSettings);
}

void NormaliseChannels(Memory image, ConstMemory initial, Model model) {
  const radio::ChoiceCode& login = LoginCode(model);
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    const Memory entry = image.Sub(ChannelEntryAt(channel));
    const ConstMemory defaults = initial.Sub(ChannelEntryAt(channel));
    // Going from code to choice and back leaves only a code that the model's own table yields.
    entry.Set(channel::kLogin, login.Code(login.Choice(entry.Get(channel::kLogin))));
    SetPatternValue(entry, GetPatternValue(entry));
    if (!model.pmr) NormaliseLmrChannel(entry, defaults);
    if (!model.multi) entry.Restore(defaults, channel::kNameShown, channel::kScanIncluded);
    // Channels beyond the model's count are emptied after the steps above, since clearing rewrites
    // the whole entry.
    if (channel >= model.ChannelCount()) ClearChannel(image, initial, channel);
    // This follows the clearing, which can bring the flag back from the initial image.
    entry.Set(channel::kUnusedFlag, false);
  }
}

// The first channel in use without the mark "i", failing that the first in use.
int FirstChannel(ConstMemory image) {
  // With channel 3 marked and channel 5 unmarked the result is 5; with only channel 3 in use it is
  // 3; with none it is 0.
  std::optional<int> firstMarked;
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    if (!ChannelInUse(image, channel)) continue;
    if (!image.Sub(ChannelEntryAt(channel)).Get(channel::kMarkI)) return channel;
    if (!firstMarked) firstMarked = channel;
  }
  return firstMarked.value_or(0);
}

void DeriveBanks(Memory image) {
  for (int bank = 0; bank < kBanks; ++bank) {
    // Places 0 and 4 in use give the end 4. An empty bank gives 0, the same as a bank with only
    // place 0 in use. The trunk flag is only ever cleared here, so a set flag survives in a banked
    // radio whose bank has channels.
    std::optional<int> last;
    for (int place = 0; place < radio::kBankSize; ++place) {
      if (ChannelInUse(image, bank * radio::kBankSize + place)) last = place;
    }
    if (!last || image.Get(variant::kUnbanked)) image.Set(BankTrunkFlag(bank), false);
    image.Sub(kBankEnds).SetNibble(bank, last.value_or(0));
  }
}

void NormaliseRxCodes(Memory image, ConstMemory initial, Model model) {
  for (int index = 0; index < kRxComRecords.count; ++index) {
    const Memory record = image.Sub(kRxComRecords[index]);
    const ConstMemory defaults = initial.Sub(kRxComRecords[index]);
    if (!model.pmr) {
      record.Restore(defaults, rx_com::kDigitMask, rx_com::kAudio, rx_com::kIdShown,
                     rx_com::kPmrOption);
    } else if (index > 0) {
      record.SetNibble(radio::kLongestCode, radio::kEndOfCode);
    }
    if (!model.multi) record.Restore(defaults, rx_com::kNameShown);
    record.Restore(defaults, rx_com::kFixedFlag);
  }
}

void NormaliseScanLists(Memory image, ConstMemory initial, Model model) {
  const bool unbanked = image.Get(variant::kUnbanked);
  std::optional<int> firstInUse;
  for (int list = 0; list < kScanListPlanes.count; ++list) {
    const Memory plane = image.Sub(kScanListPlanes[list]);
    // Decoding and encoding again gives each mode a single bit pattern. Both need the same
    // unbanked flag, because the meaning of the bits depends on it.
    const int choice = variant::DecodeModeBits(plane.Get(scan_list::kMode), unbanked);
    plane.Set(scan_list::kMode, variant::EncodeModeBits(choice, unbanked));
    if (!model.multi) plane.Restore(initial.Sub(kScanListPlanes[list]), scan_list::kNameShown);
    if (choice != 0 && !firstInUse) firstInUse = list;
  }
  // The stored number counts from 1: if list 2 is the first with a mode other than 0, 3 is stored.
  // With no such list the result is 1.
  image.Set(kFirstScanList, firstInUse.value_or(0) + 1);
}

void NormaliseTxCodes(Memory image, ConstMemory initial, Model model) {
  for (int index = 0; index < kTxComRecords.count; ++index) {
    const Memory record = image.Sub(kTxComRecords[index]);
    record.SetNibble(radio::kLongestCode, radio::kEndOfCode);
    if (!model.multi) record.Restore(initial.Sub(kTxComRecords[index]), tx_com::kNameShown);
  }
  if (model.pmr) return;

  // Record 0 must be final before the loop copies it over the others, its name flag included.
  SetSingleTone(image, SendsSingleTone(image));
  for (int index = 1; index < kTxComRecords.count; ++index) {
    image.Sub(kTxComRecords[index]).CopyFrom(image.Sub(kTxComRecords[0]));
  }
}

void RemoveMultiSettings(Memory image, ConstMemory initial) {
  image.Restore(initial, kRadioNameShown, kMultiOption);
  // The first block holds the names of scan lists, codes and the radio as well as those of the
  // lower channels.
  image.Sub(kBaseNames).Fill(' ');
  image.Sub(kMultiChannelNames.All()).Fill(' ');
}

}  // namespace

void NormaliseImage(Memory image, ConstMemory initial) {
  const Model model = ModelOf(image);
  RestoreFixedSettings(image, initial);
  DeriveKeyBits(image);
  NormaliseChannels(image, initial, model);
  // This and the banks depend on which channels are in use, so they must follow NormaliseChannels,
  // which may clear some.
  image.Set(kFirstChannel, FirstChannel(image));
  DeriveBanks(image);
  NormaliseRxCodes(image, initial, model);
  NormaliseScanLists(image, initial, model);
  NormaliseTxCodes(image, initial, model);
  ClampChannelMarkers(image);
  if (!model.pmr) image.Restore(initial, kDisplayType, kPmrTime, kPmrOption);
  // Blanking the names must come after NormaliseChannels, because clearing a channel there writes
  // the initial image's name back.
  if (!model.multi) RemoveMultiSettings(image, initial);
}

MemoryImage NewImage(ConstMemory initial, Model model) {
  MemoryImage image;
  // The array starts with undefined contents; this copy gives it its values.
  Memory(image).CopyFrom(initial);
  StoreModel(image, model);
  // Settings that are out of range can pair a Multi model with a Simple initial image.
  if (model.multi) Memory(image).Set(kMultiMakerText, radio::kMakerText);
  // With all channels cleared first, normalising derives first channel 0 and bank ends of 0.
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    ClearChannel(image, initial, channel);
  }
  NormaliseImage(image, initial);
  return image;
}

}  // namespace zarn::variantb
