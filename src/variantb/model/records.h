// Where an image's records lie, and the fields that are not simply a byte or a bit.
#pragma once

#include "variantb/model/memory_map.h"

namespace zarn::variantb {

Model ModelOf(ConstMemory image);
void StoreModel(Memory image, Model model);

Block ChannelEntryAt(int channel);
Block ChannelNameAt(int channel);
bool ChannelInUse(ConstMemory image, int channel);
bool AnyChannelInUse(ConstMemory image);
bool TxDiffersFromRx(ConstMemory entry);

Bit BankTrunkFlag(int bank);

// The choice of the monitor key's action.
int GetPatternValue(ConstMemory entry);
void SetPatternValue(Memory entry, int choice);

const radio::ChoiceCode& LoginCode(Model model);

// The RX codes in the order of their sheet, whose last row is the group call.
constexpr int RxComRows(Model model) { return model.pmr ? 9 : 4; }
constexpr int RxComIndex(Model model, int row) { return (row + 1) % RxComRows(model); }

}  // namespace zarn::variantb
