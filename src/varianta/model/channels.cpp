/*
 * Clears, copies, pastes and shifts whole channels. The settings and the name take separate ways:
 * StoreSettings writes the record and scan lists but leaves the name, which is set through the
 * text functions. Shifting is built on copy and paste, with the markers handed along to be
 * adjusted.
 */
#include "varianta/model/channels.h"

#include <algorithm>

#include "radio/model/channel_shift.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

// The scan lists lie in planes outside the channel's record, so they must be read and written
// separately.
int ScanLists(ConstMemory image, int channel) {
  return variant::GetChannelPlaneValue(image.Sub(kScanListPlanes.All()), channel);
}

// Everything but the name.
void StoreSettings(Memory image, int channel, std::string_view record, int scanLists) {
  const Byte text = ChannelText(image, channel).number;
  // Kept aside because writing the record would replace the text number with the one from the
  // source.
  const int number = image.Get(text);
  image.Set(ChannelRecordAt(image, channel), record);
  image.Set(text, number);
  variant::SetChannelPlaneValue(image.Sub(kScanListPlanes.All()), channel, scanLists);
}

// As a paste of its own, so that the text goes by its characters and a blank one by none. A text
// that finds no number again, as a user text in a Simple radio that was never normalised, stays
// behind: the channel moves all the same.
void MoveChannel(Memory image, const PredefinedTexts& predefined, int from, int to) {
  const ClipSlot slot = CopyChannelToClip(image, predefined, from);
  if (PasteChannelFromClip(image, predefined, to, slot) == PasteResult::kDone) return;
  // The paste stops before the settings when the text finds no place, so they are stored here and
  // the channel is left nameless.
  StoreSettings(image, to, slot.record, slot.scanLists);
  SetTextNumber(image, ChannelText(image, to), 0);
}

// The functions work on the given image and initial image, but `predefined` is held by reference
// and must last as long as the shift.
radio::ChannelShift ShiftOf(Memory image, ConstMemory initial, const PredefinedTexts& predefined) {
  return {.marks = image.Sub(kChannelMarkers),
          .copy = [=, &predefined](int from, int to) { MoveChannel(image, predefined, from, to); },
          .clear = [=](int channel) { ClearChannel(image, initial, channel); }};
}

}  // namespace

void ClearChannel(Memory image, ConstMemory initial, int channel) {
  const Block record = ChannelRecordAt(image, channel);
  // Comes before the flags are set, since the copied record would overwrite them.
  StoreSettings(image, channel, initial.Get(record), ScanLists(initial, channel));
  image.Sub(record).Set(channel::kEmpty, true);
  image.Sub(record).Set(channel::kTxInhibit, true);
  SetTextNumber(image, ChannelText(image, channel), 0);
}

void ClampChannelNumbers(Memory image) {
  // Channels count from 0: with 99 usable channels a marker of 120 becomes 98.
  const int last = UsableChannelCount(image) - 1;
  for (auto& mark : image.Sub(kChannelMarkers).Bytes()) mark = std::min<int>(mark, last);
}

// Gives nothing when no usable channel is in use, which the clone menu relies on.
std::optional<int> FirstUsedChannel(ConstMemory image) {
  for (int channel = 0; channel < UsableChannelCount(image); ++channel) {
    if (ChannelInUse(image, channel)) return channel;
  }
  return std::nullopt;
}

ClipSlot CopyChannelToClip(ConstMemory image, const PredefinedTexts& predefined, int channel) {
  return {.model = ModelOf(image),
          .record = image.Get(ChannelRecordAt(image, channel)),
          .scanLists = ScanLists(image, channel),
          .text = TextName(image, predefined, image.Get(ChannelText(image, channel).number))};
}

PasteResult PasteChannelFromClip(Memory image, const PredefinedTexts& predefined, int channel,
                                 const ClipSlot& slot) {
  // Checked before anything is written, so a slot from another model changes nothing.
  if (slot.model != ModelOf(image)) return PasteResult::kOtherModel;
  // The text comes first because it is the step that can fail; a failure then leaves the channel's
  // settings as they were. StoreSettings afterwards keeps the number set here.
  if (!SetText(image, predefined, ChannelText(image, channel), slot.text)) {
    return PasteResult::kTextsFull;
  }
  StoreSettings(image, channel, slot.record, slot.scanLists);
  return PasteResult::kDone;
}

void InsertChannel(Memory image, ConstMemory initial, const PredefinedTexts& predefined,
                   int channel) {
  // The end of the shift depends on the model and the channel, so channels past that point stay
  // where they are.
  ShiftOf(image, initial, predefined)
      .Insert(channel, variant::LastShiftedChannel(image, ModelOf(image), channel));
}

void DeleteChannel(Memory image, ConstMemory initial, const PredefinedTexts& predefined,
                   int channel) {
  ShiftOf(image, initial, predefined)
      .Delete(channel, variant::LastShiftedChannel(image, ModelOf(image), channel));
}

}  // namespace zarn::varianta
