// Inserting and deleting a channel: the channels behind it move, up to the end of their bank or
// list, and the marks that name a channel by its number move with them.
#pragma once

#include <functional>

#include "support/memory.h"

namespace zarn::radio {

constexpr int kBankSize = 16;
constexpr int kNoMark = 0xFF;

// The last channel that an insertion or deletion at this channel moves.
int LastShiftedChannel(int channel, int channelCount, bool banks);

struct ChannelShift {
  support::Memory marks;  // one byte each
  std::function<void(int from, int to)> copy;
  std::function<void(int channel)> clear;

  // The last channel is lost.
  void Insert(int channel, int last) const;
  // A mark on the deleted channel stays, for the channel that takes its place.
  void Delete(int channel, int last) const;
};

}  // namespace zarn::radio
