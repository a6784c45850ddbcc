#include "variant/model/model.h"

#include <algorithm>

#include "radio/model/channel_shift.h"

namespace zarn::variant {
namespace {

constexpr support::Bit kModeTwos{.byte = kUnbanked.byte, .bit = 5};
constexpr support::Bit kModeOnes{.byte = kUnbanked.byte, .bit = 6};

// An LMR Simple radio has modes 2 and 3 only. No radio has modes 5 and 7.
constexpr int kFirstLmrSimpleMode = 2;
constexpr int kUnusedMode = 5;
constexpr int kLastMode = 7;

}  // namespace

std::string ModelLetters(Model model) { return {model.pmr ? 'P' : 'L', model.multi ? 'M' : 'S'}; }

bool HasSeveralBanks(support::ConstMemory image, Model model) {
  return model.multi && !image.Get(kUnbanked);
}

int UsableChannels(support::ConstMemory image, Model model) {
  const int count = model.ChannelCount();
  return image.Get(kUnbanked) ? count : count - count % radio::kBankSize;
}

int LastShiftedChannel(support::ConstMemory image, Model model, int channel) {
  return radio::LastShiftedChannel(channel, model.ChannelCount(), !image.Get(kUnbanked));
}

int ModelFieldChoices(Model model) {
  if (model.multi) return 6;
  return model.pmr ? 4 : 2;
}

int ModelFieldChoice(support::ConstMemory image, Model model) {
  const int mode = (image.Get(kUnbanked) ? 4 : 0) + (image.Get(kModeTwos) ? 2 : 0) +
                   (image.Get(kModeOnes) ? 1 : 0);
  if (model.multi) return mode - (mode >= kUnusedMode ? 1 : 0) - (mode == kLastMode ? 1 : 0);
  if (model.pmr) return std::min(mode, ModelFieldChoices(model));
  return support::Limit(mode - kFirstLmrSimpleMode, 0, ModelFieldChoices(model) - 1);
}

void StoreModelField(support::Memory image, Model model, int choice) {
  int mode = support::Limit(choice, 0, ModelFieldChoices(model) - 1);
  if (mode == kUnusedMode) ++mode;
  if (!model.multi && !model.pmr) mode += kFirstLmrSimpleMode;
  image.Set(kUnbanked, (mode & 4) != 0);
  image.Set(kModeTwos, (mode & 2) != 0);
  image.Set(kModeOnes, (mode & 1) != 0);
}

void RestoreModelField(support::Memory image, support::ConstMemory initial) {
  image.Restore(initial, kUnbanked, kModeTwos, kModeOnes);
}

}  // namespace zarn::variant
