// The four models of the variant radio, and the settings that both editions keep in one place.
#pragma once

#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::variant {

constexpr std::string_view kModelCode = "1327";

constexpr int kSimpleChannels = 16;
constexpr int kMultiChannels = 99;

struct Model {
  bool pmr = false;    // five-tone signalling; an LMR radio has two-tone
  bool multi = false;  // the large memory; a Simple radio has the small one

  // The model's row in the Model menu and its line in the list of initial files.
  constexpr int Index() const { return (pmr ? 2 : 0) + (multi ? 1 : 0); }
  static constexpr Model FromIndex(int index) { return {index / 2 != 0, index % 2 != 0}; }
  constexpr int ChannelCount() const { return multi ? kMultiChannels : kSimpleChannels; }
  bool operator==(const Model&) const = default;
};

// As they stand at the end of a text key: "L" or "P", then "S" or "M".
std::string ModelLetters(Model model);

constexpr support::Block kKeySlots{.byte = 0x039, .size = 7};
constexpr support::Bit kUnbanked{.byte = 0x052, .bit = 7};

// A Simple radio's single bank does not count.
bool HasSeveralBanks(support::ConstMemory image, Model model);
// The channels that the radio can select: with banks, only those of whole banks.
int UsableChannels(support::ConstMemory image, Model model);
// The last channel that an insertion or deletion at this channel moves.
int LastShiftedChannel(support::ConstMemory image, Model model, int channel);

// How channels are selected, with or without banks: three bits, of which kUnbanked is the highest.
int ModelFieldChoices(Model model);
// A PMR Simple radio with a mode that it does not have gives one more than its last choice.
int ModelFieldChoice(support::ConstMemory image, Model model);
void StoreModelField(support::Memory image, Model model, int choice);
void RestoreModelField(support::Memory image, support::ConstMemory initial);

}  // namespace zarn::variant
