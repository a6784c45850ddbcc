// The ten scan lists. Each is a plane of 14 bytes that begins with one bit for every channel,
// channel 0 in the top bit; the list's own settings lie behind the bits.
#pragma once

#include "support/memory.h"

namespace zarn::variant {

constexpr int kScanLists = 10;
constexpr int kPlaneSize = 14;

// The lists that a channel is in, as ten bits with the first list in the highest.
int GetChannelPlaneValue(support::ConstMemory planes, int channel);
void SetChannelPlaneValue(support::Memory planes, int channel, int value);

// A list's scan mode has three bits. The two modes that keep to a bank exist only with banks.
constexpr int ScanModeChoices(bool unbanked) { return unbanked ? 4 : 6; }
int DecodeModeBits(int bits, bool unbanked);
int EncodeModeBits(int choice, bool unbanked);

}  // namespace zarn::variant
