/*
 * Brings an image into the one form that its model allows. Each step restores fields from the same
 * place in the initial image or recomputes them, and the model flags in the image decide which.
 * Channels, codes and common settings come first, then the text numbers that point into the text
 * tables, and the checksums last, because moving texts changes the bytes they cover.
 */
#include "varianta/model/normalise.h"

#include <numeric>

#include "radio/model/digits.h"
#include "radio/model/key_options.h"
#include "variant/model/key_functions.h"
#include "varianta/model/channels.h"
#include "varianta/model/records.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {
namespace {

void NormaliseChannel(Memory record, ConstMemory initial, variant::Model model) {
  if (model.pmr) {
    record.Restore(initial, channel::kLmrOption);
  } else if (!record.Get(channel::kEmpty)) {
    // These bits belong to PMR, so an LMR channel in use takes them from the initial image; an
    // empty one was cleared beforehand.
    record.Restore(initial, channel::kSwitchActions, channel::kPmrAutoReset);
    record.Set(channel::kLmrModeCopy, record.Get(channel::kMode));
  }
  if (!model.multi) record.Restore(initial, channel::kScanIncluded);
  record.Set(channel::kUnusedFlag, false);
}

void NormaliseChannels(Memory image, ConstMemory initial) {
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    const bool behindLastBank =
        variant::HasSeveralBanks(image, ModelOf(image)) && channel >= UsableChannelCount(image);
    // Clearing a channel that is already empty removes what is left in the rest of its record.
    if (behindLastBank || !ChannelInUse(image, channel)) ClearChannel(image, initial, channel);
    const Block record = ChannelRecordAt(image, channel);
    NormaliseChannel(image.Sub(record), initial.Sub(record), ModelOf(image));
  }
  // Must follow the loop, which may have cleared the channel that was first until then.
  image.Set(kFirstUsedChannel, FirstUsedChannel(image).value_or(0));
  ClampChannelNumbers(image);
}

// Digits are counted from 0, so the end mark goes into the eighth nibble, the low or high half of
// byte 3.
void EndCode(Memory entry) { entry.SetNibble(radio::kLongestCode, radio::kEndOfCode); }

// A digit that matches anything must not end the code.
void ClearMaskedEnds(Memory entry) {
  for (int digit = 0; digit < radio::kLongestCode; ++digit) {
    const bool masked = (entry.Get(rx_code::kDigitFlags) & radio::DigitMaskBit(digit)) != 0;
    // An end mark without a mask stays, so that a code shorter than seven digits keeps its length.
    if (masked && entry.GetNibble(digit) == radio::kEndOfCode) entry.SetNibble(digit, 0);
  }
}

void NormaliseRxCodes(Memory image, ConstMemory initial) {
  const int groupCode = RxCodeCount(image) - 1;
  for (int type = 0; type <= groupCode; ++type) {
    const Block place = RxCodeEntryAt(image, type);
    const Memory entry = image.Sub(place);
    if (!image.Get(kPmr)) {
      // LMR entries must not get an end mark: byte 3 of the entry at 0x382 is 0x385, which is byte
      // 9 of the entry at 0x37C and holds its options.
      entry.Restore(initial.Sub(place), rx_code::kFirstDigits, rx_code::kAudio, rx_code::kShowsId);
    } else if (type != groupCode) {
      ClearMaskedEnds(entry);
      EndCode(entry);
    }
  }
}

void NormaliseTxCodes(Memory image, ConstMemory initial) {
  // Stops at the count that the DTMF memories leave, since an end mark beyond it would damage
  // their bytes.
  for (int index = 0; index < TxCodeCount(image); ++index) {
    const Memory entry = image.Sub(kTxCodes[index]);
    if (!image.Get(kMulti)) entry.Restore(initial.Sub(kTxCodes[index]), tx_code::kMultiOption);
    EndCode(entry);
  }
}

void NormaliseCommonSettings(Memory image, ConstMemory initial) {
  for (const Bits flags : kUnusedFlags) image.Set(flags, 0);
  if (!image.Get(kMulti)) image.Restore(initial, kMultiAccess1, kMultiAccess2);
  if (image.Get(kPmr)) return image.Restore(initial, kLmrRxTime);

  image.Restore(initial, radio::kGroupDigit, kSpecialDigit1, kSpecialDigit2, kDisplayType,
                kFiveToneTimes, kRxCodeTime, kTxCodeTime, kPmrTimer);
  // With no TX codes in the LMR layout, the DTMF memories get the whole of their table.
  image.Set(kDtmfCount, kDtmfMemories.count);
  image.Set(kTxCodeOption, false);
}

void RestoreTextNumbers(Memory image, ConstMemory initial) {
  for (const TextReference reference : TextReferences(image)) {
    image.Restore(initial, reference.number);
  }
}

// The return type keeps the lowest eight bits, so 0x300 counts as 0.
std::uint8_t Sum(ConstMemory block) {
  return std::accumulate(block.Bytes().begin(), block.Bytes().end(), 0);
}

void SealExtendedArea(Memory image) {
  for (int index = 0; index < kExtendedBlocks.count; ++index) {
    const Memory block = image.Sub(kExtendedBlocks[index]);
    // The sum includes the old checksum. With a sum of 0x05 and a checksum of 0x10 the new one is
    // 0x0B, and the block adds up to 0; a block that already did so is not changed.
    block.Set(extended_block::kChecksum, block.Get(extended_block::kChecksum) - Sum(block));
  }
}

}  // namespace

void NormaliseImage(Memory image, ConstMemory initial) {
  radio::DeriveKeyOptionBits(image, variant::kKeySlots, variant::kFirstOptionFunction);
  image.Restore(initial, kModelId, kImageVersion);
  NormaliseChannels(image, initial);
  NormaliseRxCodes(image, initial);
  NormaliseTxCodes(image, initial);
  NormaliseCommonSettings(image, initial);
  for (int list = 0; list < kScanListPlanes.count; ++list) ClearPlaneFlag(image, list);
  if (!image.Get(kMulti)) RestoreTextNumbers(image, initial);
  // Needs the restored numbers of a Simple image, and has to precede the sealing.
  NormaliseTexts(image);
  if (image.Get(kExtendedText)) SealExtendedArea(image);
}

void ClearPlaneFlag(Memory image, int list) {
  if (image.Get(variant::kUnbanked)) image.Sub(kScanListPlanes[list]).Set(plane::kBankMode, false);
}

bool ExtendedAreaIntact(ConstMemory image) {
  for (int index = 0; index < kExtendedBlocks.count; ++index) {
    const ConstMemory block = image.Sub(kExtendedBlocks[index]);
    // Sealing mends the sum but not this byte.
    if (block.Get(extended_block::kVersion) != image.Get(kImageVersion)) return false;
    if (Sum(block) != 0) return false;
  }
  return true;
}

}  // namespace zarn::varianta
