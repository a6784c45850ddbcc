// A channel's two frequencies. This radio has steps of 5 and 6.25 kHz, and takes only a frequency
// that lies exactly on one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

// Nine characters.
std::string FrequencyText(ConstMemory field);
// In units of 10 Hz, read as far as the text goes on to be a number. Nothing for a text of blanks,
// or when the number lies on no step.
std::optional<int> ParseChannelFrequency(std::string_view text);

// An inhibited transmitter follows nothing.
bool TxFollowsRx(ConstMemory record);
// Brings an empty channel into use, with its transmitter on the same frequency.
void StoreRxFrequency(Memory record, int frequency);
// Also ends the inhibit.
void StoreTxFrequency(Memory record, int frequency);

}  // namespace zarn::varianta
