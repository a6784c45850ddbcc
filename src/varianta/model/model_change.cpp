/*
 * Builds images for a chosen model out of its initial image. A change between LMR and PMR starts
 * afresh and copies a few areas over, because the channel tables differ; a change between Simple
 * and Multi works in place. Both end in NormaliseImage, and the version is derived last from the
 * finished flags.
 */
#include "varianta/model/model_change.h"

#include "support/text.h"
#include "varianta/model/channels.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

// The version's third digit is odd for a radio with the extended area.
constexpr int kFlagsDigit = 2;
// The even digits leave the extended-text bit clear: 4 stands for PMR, 2 for Multi, 6 for both.
constexpr std::string_view kPlainFlagsDigits = "0246";

void SetModel(Memory image, variant::Model model) {
  image.Set(kPmr, model.pmr);
  image.Set(kMulti, model.multi);
}

void ClearChannelsFrom(Memory image, ConstMemory initial, int first) {
  for (int channel = first; channel < variant::kMultiChannels; ++channel) {
    ClearChannel(image, initial, channel);
  }
}

// The PMR area is the longer one and covers the LMR area too, so one restore does for both
// layouts.
void ResetOptionalChannels(Memory image, ConstMemory initial) {
  image.Restore(initial, kPmrMultiArea);
  ClearChannelsFrom(image, initial, variant::kSimpleChannels);
  variant::RestoreModelField(image, initial);
  image.Restore(initial, kDisplayType, kShortCode, kShortCodeOn, kLongCode);
}

// The initial image has no extended tables, so its text numbers mean something else there.
void AssignInitialTexts(Memory image, ConstMemory initial, const PredefinedTexts& predefined) {
  for (const TextReference reference : TextReferences(image)) {
    if (const int number = image.Get(reference.number); number != 0) {
      AssignTextSlot(image, reference, TextName(initial, predefined, number));
    }
  }
}

void ChangeLayout(Memory image, const ImageRecord& initial, variant::Model model,
                  const PredefinedTexts& predefined) {
  ImageRecord fresh = NewImage(initial, model);
  Memory(fresh.memory).Restore(image, kMakerArea, kComment, kExtendedArea);
  // The maker area just copied also holds the old model's flags, so the new ones must be set
  // again.
  SetModel(fresh.memory, model);
  // Whether there are tables shows only after the extended area has been copied.
  if (HasTextTables(fresh.memory)) AssignInitialTexts(fresh.memory, initial.memory, predefined);
  image.CopyFrom(fresh.memory);
}

std::string VersionOf(ConstMemory image, std::string version) {
  if (image.Get(kExtendedText) && support::Count(version) > kFlagsDigit &&
      support::FindCharIndex(kPlainFlagsDigits, version[kFlagsDigit]) >= 0) {
    // Adds the extended-text bit: "0260" becomes "0270". A digit that is already odd stays.
    ++version[kFlagsDigit];
  }
  return version;
}

}  // namespace

ImageRecord NewImage(const ImageRecord& initial, variant::Model model) {
  ImageRecord record = initial;
  SetModel(record.memory, model);
  ClearChannelsFrom(record.memory, initial.memory, 0);
  NormaliseImage(record.memory, initial.memory);
  return record;
}

void ChangeModel(ImageRecord& record, const ImageRecord& initial, variant::Model model,
                 const PredefinedTexts& predefined) {
  const variant::Model old = ModelOf(record.memory);
  // This branch also covers a simultaneous change of Multi, as ChangeLayout sets both flags.
  if (model.pmr != old.pmr) {
    ChangeLayout(record.memory, initial, model, predefined);
  } else if (model.multi != old.multi) {
    SetModel(record.memory, model);
    ResetOptionalChannels(record.memory, initial.memory);
  }
  NormaliseImage(record.memory, initial.memory);
  record.version = VersionOf(record.memory, initial.version);
}

}  // namespace zarn::varianta
