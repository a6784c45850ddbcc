/*
 * Translates between the packed scan list bits and plain numbers. A channel's memberships are
 * gathered from one bit in each plane and spread out again in the same order, and a list's three
 * mode bits pass through one of two code tables, chosen by the unbanked flag.
 */
#include "variant/model/scan_lists.h"

#include "radio/model/choice_code.h"

namespace zarn::variant {
namespace {

constexpr support::Table kPlanes{.byte = 0, .size = kPlaneSize, .count = kScanLists};

// Codes 4 and 6 both read as choice 4, and 5 and 7 as choice 5, but only 6 and 7 are written. A
// stored 4 thus becomes 6 once its choice is encoded again.
constexpr radio::ChoiceCode kBankedModes{.count = ScanModeChoices(false),
                                         .choiceOfCode = {0, 1, 2, 3, 4, 5, 4, 5},
                                         .codeOfChoice = {0, 1, 2, 3, 6, 7}};
constexpr radio::ChoiceCode kUnbankedModes{.count = ScanModeChoices(true),
                                           .choiceOfCode = {0, 1, 2, 3, 0, 0, 0, 0},
                                           .codeOfChoice = {0, 1, 2, 3}};

// Channel 10 lies in byte 1 at bit 5: 10 / 8 is 1 and 7 - 10 % 8 is 5.
support::Bit ChannelBitPosition(int channel, int list) {
  return {.byte = kPlanes[list][channel / 8].byte, .bit = 7 - channel % 8};
}

}  // namespace

int GetChannelPlaneValue(support::ConstMemory planes, int channel) {
  int value = 0;
  for (int list = 0; list < kScanLists; ++list) {
    value = value << 1 | (planes.Get(ChannelBitPosition(channel, list)) ? 1 : 0);
  }
  return value;
}

void SetChannelPlaneValue(support::Memory planes, int channel, int value) {
  for (int list = kScanLists - 1; list >= 0; --list, value >>= 1) {
    planes.Set(ChannelBitPosition(channel, list), (value & 1) != 0);
  }
}

int DecodeModeBits(int bits, bool unbanked) {
  return (unbanked ? kUnbankedModes : kBankedModes).Choice(bits);
}

int EncodeModeBits(int choice, bool unbanked) {
  return (unbanked ? kUnbankedModes : kBankedModes).Code(choice);
}

}  // namespace zarn::variant
