// Where the series radio keeps its tables, and the settings that more than one module needs.
// A setting that only its own cell touches has its place in that cell's row, under items/.
#pragma once

#include <array>
#include <cstdint>

#include "support/memory.h"

namespace zarn::series {

using support::Bit;
using support::Bits;
using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Memory;
using support::Table;

constexpr Block kBaseMemory{.byte = 0x0000, .size = 0x800};
constexpr Block kExtensionMemory{.byte = 0x1000, .size = 0xF00};
// What a dealer may write: the base memory without the maker's adjustments at its start.
constexpr Block kDealerMemory{.byte = 0x0030, .size = 0x7D0};

constexpr int kImageSize = kExtensionMemory.End();
using MemoryImage = std::array<std::uint8_t, kImageSize>;

constexpr Block kSignature{.byte = 0x000, .size = 4};
constexpr Byte kDataVersion{0x002};
constexpr Byte kMakerIndex{0x00B};
constexpr int kLowestMakerIndex = 1;
constexpr int kHighestMakerIndex = 12;
constexpr Bit kExtendedLists{.byte = 0x010, .bit = 3};

constexpr Block kKeyCopies{.byte = 0x035, .size = 4};  // of the first four of kKeys
constexpr Block kKeys{.byte = 0x03A, .size = 6};

constexpr Block kMarks{.byte = 0x044, .size = 3};
constexpr Byte kMarkE = kMarks[0];
constexpr Byte kMarkA = kMarks[1];
constexpr Byte kMarkB = kMarks[2];

// Summaries that spare the radio a search. Those of the banks hold one nibble for each bank.
constexpr Byte kFirstChannel{0x047};
constexpr Byte kFirstScanList{0x048};
constexpr Byte kFirstDtmfMemory{0x049};
constexpr Block kLastChannelOfBank{.byte = 0x075, .size = 5};
constexpr Block kFirstChannelOfBank{.byte = 0x07B, .size = 5};

constexpr Bit kUnbanked{.byte = 0x051, .bit = 2};
constexpr Bit kPmr{.byte = 0x051, .bit = 3};
constexpr Bit kExtended{.byte = 0x051, .bit = 4};
constexpr Bits kPmrOptions{.byte = 0x051, .low = 0, .width = 2};
constexpr Block kBankFlags{.byte = 0x073, .size = 2};
constexpr Block kComment{.byte = 0x080, .size = 32};
constexpr Table kCharacterPatterns{.byte = 0x0A0, .size = 2, .count = 16};

// A PMR radio has a tone word and a divider pair for each five-tone digit. An LMR radio keeps its
// encoder's two tones in the first words, and two pairs for each decode entry from 1 on.
constexpr Table kToneWords{.byte = 0x0C0, .size = 2, .count = 15};
constexpr Table kDividerPairs{.byte = 0x0DE, .size = 4, .count = 15};
constexpr Table kTwoTones{.byte = 0x0DE, .size = 8, .count = 3};
constexpr int kStandardFormats = 9;

constexpr Table kDtmfMemories{.byte = 0x140, .size = 9, .count = 7};
constexpr Table kScanLists{.byte = 0x184, .size = 6, .count = 10};
constexpr Table kBaseChannels{.byte = 0x1C0, .size = 20, .count = 32};
constexpr Table kCodeEntries{.byte = 0x440, .size = 6, .count = 32};
// Entry 0 has no code: its first four bytes belong to the last code entry.
constexpr Table kDecodeEntries{.byte = 0x4FC, .size = 9, .count = 9};

constexpr int kNameLength = 8;
constexpr Table kScanListNames{.byte = 0x550, .size = kNameLength, .count = 10};
constexpr Table kBaseChannelNames{.byte = 0x5A0, .size = kNameLength, .count = 32};
constexpr Table kCodeNames{.byte = 0x6A0, .size = kNameLength, .count = 32};
constexpr Block kCommonText{.byte = 0x7A0, .size = kNameLength};
constexpr Table kDecodeNames{.byte = 0x7A8, .size = kNameLength, .count = 9};
constexpr Block kBaseMakerText{.byte = 0x7F8, .size = 8};

constexpr Table kExtensionChannels{.byte = 0x1000, .size = 20, .count = 128};
constexpr Table kExtensionChannelNames{.byte = 0x1A00, .size = kNameLength, .count = 128};
constexpr Table kExtensionScanMembers{.byte = 0x1E00, .size = 16, .count = 10};
constexpr Table kToneChannels{.byte = 0x1EA0, .size = 3, .count = 9};
constexpr Block kExtensionMakerText{.byte = 0x1EF8, .size = 8};

constexpr int kAllChannels = kBaseChannels.count + kExtensionChannels.count;
constexpr int kBaseScanLists = 5;
constexpr int kBanks = 10;

constexpr Block ChannelEntry(int channel) {
  return channel < kBaseChannels.count ? kBaseChannels[channel]
                                       : kExtensionChannels[channel - kBaseChannels.count];
}

constexpr Block ChannelName(int channel) {
  return channel < kBaseChannels.count ? kBaseChannelNames[channel]
                                       : kExtensionChannelNames[channel - kBaseChannels.count];
}

// Rows of flags begin with the top bit of their first byte.
constexpr Bit FlagInRow(Block row, int index) {
  return {.byte = row[index / 8].byte, .bit = 7 - index % 8};
}

constexpr Bit ScanMember(int list, int channel) {
  return channel < kBaseChannels.count
             ? FlagInRow(kScanLists[list], channel)
             : FlagInRow(kExtensionScanMembers[list], channel - kBaseChannels.count);
}

}  // namespace zarn::series
