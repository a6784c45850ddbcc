/*
 * Copies, pastes, clears and shifts whole channels, and stores typed frequencies in their entries.
 * CopyChannelToClip is the one reader of a whole channel and PutChannel the one writer, so entry,
 * name and scan list bits cannot drift apart. Clearing is a copy from the initial image followed
 * by two marks, and inserting and deleting pass copy and clear as callbacks to the shared shift.
 * The frequency functions edit the entry only, except that a receive frequency first clears an
 * empty channel.
 */
#include "variantb/model/channels.h"

#include <algorithm>
#include <optional>

#include "radio/model/channel_shift.h"
#include "radio/model/frequency.h"
#include "support/text.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

void PutChannel(Memory image, int channel, const ClipSlot& slot) {
  image.Set(ChannelEntryAt(channel), slot.entry);
  image.Set(ChannelNameAt(channel), slot.name, '\0');
  variant::SetChannelPlaneValue(image.Sub(kScanListPlanes.All()), channel, slot.scanLists);
}

// The callbacks capture the memory views by value, so the result may outlive this call, but not
// the bytes that the views refer to.
radio::ChannelShift ShiftIn(Memory image, ConstMemory initial) {
  return {.marks = image.Sub(kMarkers),
          .copy = [=](int from, int to) { PutChannel(image, to, CopyChannelToClip(image, from)); },
          .clear = [=](int channel) { ClearChannel(image, initial, channel); }};
}

int LastShifted(ConstMemory image, int channel) {
  return variant::LastShiftedChannel(image, ModelOf(image), channel);
}

std::optional<int> FrequencyOnAStep(std::string_view text) {
  const std::optional<int> frequency = radio::LeadingFrequency(text);
  return frequency && radio::FrequencyStepOffset(*frequency) ? frequency : std::nullopt;
}

// The inhibit flag is the top bit of byte 3, which is also the first byte of the transmit
// frequency. The copy overwrites it with the top bit of byte 0, so it is saved before and put back
// after.
void CopyRxToTx(Memory entry) {
  const bool inhibited = entry.Get(channel::kTxInhibit);
  entry.Sub(channel::kTxFrequency).CopyFrom(entry.Sub(channel::kRxFrequency));
  entry.Set(channel::kTxInhibit, inhibited);
}

}  // namespace

// A name that fills its place has no NUL; find then gives npos and substr keeps the whole name.
ClipSlot CopyChannelToClip(ConstMemory image, int channel) {
  const std::string name = image.Get(ChannelNameAt(channel));
  return {.model = ModelOf(image),
          .entry = image.Get(ChannelEntryAt(channel)),
          .name = name.substr(0, name.find('\0')),
          .scanLists = variant::GetChannelPlaneValue(image.Sub(kScanListPlanes.All()), channel)};
}

bool PasteChannelFromClip(Memory image, int channel, const ClipSlot& slot) {
  if (slot.model != ModelOf(image)) return false;
  PutChannel(image, channel, slot);
  return true;
}

void ClearChannel(Memory image, ConstMemory initial, int channel) {
  PutChannel(image, channel, CopyChannelToClip(initial, channel));
  const Memory entry = image.Sub(ChannelEntryAt(channel));
  // Both marks must follow the copy, which overwrites the whole entry.
  entry.Set(channel::kEmptyMark, channel::kEmpty);
  entry.Set(channel::kTxInhibit, true);
}

void InsertChannel(Memory image, ConstMemory initial, int channel) {
  ShiftIn(image, initial).Insert(channel, LastShifted(image, channel));
}

void DeleteChannel(Memory image, ConstMemory initial, int channel) {
  ShiftIn(image, initial).Delete(channel, LastShifted(image, channel));
}

void ClampChannelMarkers(Memory image) {
  const int last = variant::UsableChannels(image, ModelOf(image)) - 1;
  const auto clamp = [&](Byte marker) { image.Set(marker, std::min(image.Get(marker), last)); };
  clamp(kMarkerA);
  clamp(kMarkerB);
  // Marker E may hold kNoMark. Taking the minimum could turn that into the number of a real
  // channel.
  if (image.Get(kMarkerE) != radio::kNoMark) clamp(kMarkerE);
}

void StoreRxFrequency(Memory image, ConstMemory initial, int channel, std::string_view text) {
  const auto frequency = FrequencyOnAStep(text);
  if (!frequency) return;

  const Memory entry = image.Sub(ChannelEntryAt(channel));
  // Both answers are needed from the entry as it was: the steps below overwrite the empty mark and
  // the frequency that they are read from.
  const bool wasEmpty = !ChannelInUse(image, channel);
  const bool txFollows = wasEmpty || !TxDiffersFromRx(entry);
  if (wasEmpty) {
    ClearChannel(image, initial, channel);
    entry.Set(channel::kTxInhibit, false);
  }
  // The typed digits fill the three bytes whole, the bit of the mark among them.
  entry.Set(channel::kMarkI, false);
  // Byte 0 is the empty mark as well as the first byte of the frequency, so storing the digits is
  // what replaces the 0xFF of an empty channel.
  radio::StoreFrequencyDigits(entry.Sub(channel::kRxFrequency), *frequency);
  if (txFollows) CopyRxToTx(entry);
}

// Upper case makes "i" work like "I". Text that fits none of the three cases leaves the inhibit
// flag as it was too.
void StoreTxFrequency(Memory entry, std::string_view text) {
  const std::string typed = support::UpperText(support::Trim(text));
  if (typed.starts_with('I')) {
    entry.Set(channel::kTxInhibit, true);
  } else if (typed.starts_with('<')) {
    entry.Set(channel::kTxInhibit, false);
    CopyRxToTx(entry);
  } else if (const auto frequency = FrequencyOnAStep(typed)) {
    entry.Set(channel::kTxInhibit, false);
    radio::StoreFrequencyDigits(entry.Sub(channel::kTxFrequency), *frequency);
  }
}

}  // namespace zarn::variantb
