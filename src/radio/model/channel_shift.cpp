#include "radio/model/channel_shift.h"

#include <algorithm>

namespace zarn::radio {

int LastShiftedChannel(int channel, int channelCount, bool banks) {
  const int bankEnd = (channel / kBankSize + 1) * kBankSize;
  return (banks ? std::min(bankEnd, channelCount) : channelCount) - 1;
}

void ChannelShift::Insert(int channel, int last) const {
  for (int to = last; to > channel; --to) copy(to - 1, to);
  for (auto& mark : marks.Bytes()) {
    if (mark >= channel && mark < last) ++mark;
  }
  clear(channel);
}

void ChannelShift::Delete(int channel, int last) const {
  for (int to = channel; to < last; ++to) copy(to + 1, to);
  for (auto& mark : marks.Bytes()) {
    if (mark > channel && mark <= last) --mark;
  }
  clear(last);
}

}  // namespace zarn::radio
