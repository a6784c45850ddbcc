// What is done to channels as a whole: taking them into use, copying, moving and grouping them.
#pragma once

#include "series/model/work_record.h"

namespace zarn::series {

struct ClipSlot {
  RecordKind kind;
  WorkRecord record;
};

bool AnyChannelInUse(const Radio& radio);

// Both refuse a frequency that lies on no channel step. A channel that was not in use starts from
// the initial settings, and the transmit frequency follows for as long as the two are alike.
void StoreRxFrequency(const Radio& radio, int channel, int frequency);
void StoreTxFrequency(const Radio& radio, int channel, int frequency);

ClipSlot CopyChannelToClip(const Radio& radio, int channel);
// Refuses a channel that was copied before a change between LMR and PMR.
[[nodiscard]] bool PasteChannelFromClip(const Radio& radio, int channel, const ClipSlot& slot);
void ClearChannel(const Radio& radio, int channel);

// The last channel that an insertion or deletion at this channel moves.
int LastShiftedChannel(const Radio& radio, int channel);
void InsertChannel(const Radio& radio, int channel);
void DeleteChannel(const Radio& radio, int channel);

// Whether the bank's channels belong to the trunking board.
bool BankFlag(ConstMemory image, int bank);
void SetBankFlag(Memory image, int bank, bool trunking);

}  // namespace zarn::series
