/*
 * Works out record places and counts from the flags and the DTMF count in the image itself, so a
 * change to either moves the answers at once.
 */
#include "varianta/model/records.h"

#include <algorithm>

namespace zarn::varianta {

variant::Model ModelOf(ConstMemory image) {
  return {.pmr = image.Get(kPmr), .multi = image.Get(kMulti)};
}

int UsableChannelCount(ConstMemory image) { return variant::UsableChannels(image, ModelOf(image)); }

Block ChannelRecordAt(ConstMemory image, int channel) {
  const Table low = image.Get(kPmr) ? kPmrLowChannels : kLmrLowChannels;
  const Table high = image.Get(kPmr) ? kPmrHighChannels : kLmrHighChannels;
  // Channel 16 is the first of the high table in PMR, but still in the low table in LMR.
  return channel < low.count ? low[channel] : high[channel - low.count];
}

bool ChannelInUse(ConstMemory image, int channel) {
  return !image.Sub(ChannelRecordAt(image, channel)).Get(channel::kEmpty);
}

// A stored count above 8 is cut to 8, which keeps at least 16 TX codes.
int DtmfCount(ConstMemory image) { return std::min(image.Get(kDtmfCount), kDtmfMemories.count); }

// Number 1 is the last table entry and number 8 the first.
Block DtmfEntryAt(int number) { return kDtmfMemories[kDtmfMemories.count - number]; }

int TxCodeCount(ConstMemory image) {
  return image.Get(kPmr) ? TxCodeCountBeside(DtmfCount(image)) : 0;
}

int TxCodeCountBeside(int dtmfCount) { return kTxCodes.count - 2 * dtmfCount; }

int RxCodeCount(ConstMemory image) {
  return image.Get(kPmr) ? kPmrRxCodes.count : support::Count(kLmrRxCodes);
}

Block RxCodeEntryAt(ConstMemory image, int type) {
  const int count = RxCodeCount(image);
  // Turns the order by one: of nine types, type 8 goes to place 0 and type 0 to place 1.
  const int place = (support::CheckedIndex(type, count) + 1) % count;
  return image.Get(kPmr) ? kPmrRxCodes[place] : kLmrRxCodes[place];
}

}  // namespace zarn::varianta
