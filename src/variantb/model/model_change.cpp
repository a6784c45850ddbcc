/*
 * Rewrites an image in place for another model. A switch between LMR and PMR resets the signalling
 * settings first, then the new model is stored, and a switch of the Multi property resets the
 * upper channels. Normalising comes last, since it goes by the stored model.
 */
#include "variantb/model/model_change.h"

#include "variantb/model/channels.h"
#include "variantb/model/normalise.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

// Two-tone and five-tone settings share their bytes, so that none survives between LMR and PMR.
void MergeTemplateImage(Memory image, ConstMemory initial) {
  image.Restore(initial, kCommonSettings, kToneTables, kRxComSettings, kTxComRecords.All(),
                kDtmfMemories.All(), kRadioName, kRxComNames.All(), kTxComNames.All());
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    if (!ChannelInUse(image, channel)) {
      ClearChannel(image, initial, channel);
      continue;
    }
    // A channel in use keeps its frequencies and its name; only these signalling settings go back
    // to the defaults.
    image.Sub(ChannelEntryAt(channel))
        .Restore(initial.Sub(ChannelEntryAt(channel)), channel::kLockout, channel::kSignalling,
                 channel::kFiveToneSettings, channel::kRxCodes);
  }
}

void DropUnknownKeyFunctions(Memory image, std::span<const radio::KeyFunction> keyFunctions) {
  for (auto& code : image.Sub(variant::kKeySlots).Bytes()) {
    // The reference writes into the image itself. Code 0 replaces a function that the new model
    // lacks.
    if (!radio::HasKeyFunction(keyFunctions, code)) code = 0;
  }
}

void ResetOptionalChannels(Memory image, ConstMemory initial) {
  for (int channel = variant::kSimpleChannels; channel < variant::kMultiChannels; ++channel) {
    ClearChannel(image, initial, channel);
  }
  variant::RestoreModelField(image, initial);
  // The Multi maker text comes along because a Multi image without it is refused when its file is
  // read.
  image.Restore(initial, kDisplayType, kLongCode, kMultiMakerText);
}

}  // namespace

void ChangeModel(Memory image, Model model, ConstMemory initial,
                 std::span<const radio::KeyFunction> keyFunctions) {
  // The old model must be read before StoreModel overwrites it, as both comparisons need it.
  const Model before = ModelOf(image);
  if (model.pmr != before.pmr) {
    MergeTemplateImage(image, initial);
    DropUnknownKeyFunctions(image, keyFunctions);
  }
  StoreModel(image, model);
  if (model.multi != before.multi) ResetOptionalChannels(image, initial);
  NormaliseImage(image, initial);
}

}  // namespace zarn::variantb
