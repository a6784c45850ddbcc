// The radio's memory as edition B knows it.
//
//   000  maker area, common settings, comment, programmable characters, tone tables
//   140  scan lists, RX codes, TX codes, DTMF memories
//   350  the first channels, then the names
//   800  Multi only: the remaining channels and their names
//
// A setting that only its own cell reads and writes has its place in that cell's row, in items/.
// Where a setting's purpose is unknown, it is named for the models that have it.
#pragma once

#include <array>
#include <cstdint>

#include "support/memory.h"
#include "variant/model/model.h"
#include "variant/model/scan_lists.h"
#include "variant/model/signalling.h"
#include "variant/model/tone_code_pair.h"

namespace zarn::variantb {

using support::Bit;
using support::Bits;
using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Memory;
using support::Table;
using variant::Model;

using MemoryImage = std::array<std::uint8_t, 0x1000>;

// The areas that files and transfers are made of.
constexpr Block kMakerArea{0x000, 0x030};
constexpr Block kBaseArea{0x030, 0x7D0};
constexpr Block kMultiArea{0x800, 0x800};
constexpr Block kBaseMakerText{0x7F8, 8};
constexpr Block kMultiMakerText{0xFF8, 8};

// The maker area.
constexpr Block kImageHeading{0x000, 4};
constexpr Block kModelId{0x000, 2};
constexpr Byte kDataVersion{0x002};
constexpr Byte kMakerStep{0x00B};  // counted from 1
constexpr int kMakerSteps = 12;
constexpr Bit kExtendedItems{.byte = 0x010, .bit = 3};

// Common settings.
constexpr Block kCommonSettings{0x030, 0x050};
constexpr Block kLongCode{0x032, 3};
constexpr Block kMarkers{0x044, 3};
constexpr Byte kMarkerE{0x044};  // the only one that may name no channel
constexpr Byte kMarkerA{0x045};
constexpr Byte kMarkerB{0x046};
constexpr Byte kFirstChannel{0x047};
constexpr Byte kFirstScanList{0x048};  // counted from 1
constexpr Bits kDisplayType{.byte = 0x051, .low = 0, .width = 2};
constexpr Bit kPmr{.byte = 0x051, .bit = 3};
constexpr Bit kMulti{.byte = 0x051, .bit = 4};
constexpr Bit kMultiOption{.byte = 0x052, .bit = 3};
constexpr Bit kPmrOption{.byte = 0x053, .bit = 6};
constexpr Bit kRadioNameShown{.byte = 0x054, .bit = 5};
constexpr Byte kPmrTime{0x06D};
constexpr Byte kBankTrunkFlags{0x07B};  // bank 0 in the top bit
constexpr Block kBankEnds{0x07C, 3};    // a nibble for each bank: its last channel in use
constexpr int kBanks = 6;
constexpr Bit kFlaggedFunctionOnAKey{.byte = 0x07F, .bit = 7};
constexpr int kFlaggedFunction = 22;

// No cell shows these: the first always have the initial file's value, the others are always 0.
constexpr std::array<Bits, 5> kFixedSettings{Bit{0x00C, 6}, Byte{0x049}, Bit{0x051, 2},
                                             Bit{0x051, 5}, Bit{0x052, 2}};
constexpr std::array<Bits, 3> kUnusedFlags{{{0x055, 0, 2}, {0x055, 3, 2}, {0x055, 6, 1}}};

constexpr Block kComment{0x080, 32};
constexpr Table kCommentHalves{.byte = kComment.byte, .size = 16, .count = 2};
constexpr Table kProgrammableCharacters{.byte = 0x0A0, .size = 2, .count = 16};

// A PMR radio keeps its 15 user tones here. An LMR radio has the two tones that it sends in the
// first two words, and the two tones of each code that it receives in neighbouring pairs.
constexpr Block kToneTables{0x0C0, 0x080};
constexpr Table kToneWords{.byte = 0x0C0, .size = 2, .count = 15};
constexpr Table kDividerPairs{.byte = 0x0DE, .size = 4, .count = 15};

constexpr Table kScanListPlanes{
    .byte = 0x140, .size = variant::kPlaneSize, .count = variant::kScanLists};
namespace scan_list {
constexpr Bits kMode{.byte = 13, .low = 0, .width = 3};
constexpr Bit kNameShown{.byte = 13, .bit = 7};
}  // namespace scan_list

// The group call's record comes first. It has no digits.
constexpr Table kRxComRecords{.byte = 0x1CC, .size = 9, .count = 9};
constexpr Block kRxComSettings{0x1D0, 0x050};
namespace rx_com {
constexpr Block kDigits{0, 4};
constexpr Byte kDigitMask{4};
constexpr Bits kAudio{.byte = 6, .low = 6, .width = 2};
constexpr Bit kFixedFlag{.byte = 6, .bit = 3};
constexpr Bit kNameShown{.byte = 7, .bit = 2};
constexpr Bit kIdShown{.byte = 7, .bit = 6};
constexpr Bit kPmrOption{.byte = 8, .bit = 7};
}  // namespace rx_com

// An LMR radio's two-tone call is kept as the code "0", or "01", in every record.
constexpr Table kTxComRecords{.byte = 0x220, .size = 6, .count = 32};
namespace tx_com {
constexpr Block kDigits{0, 4};
constexpr Bit kNameShown{.byte = 5, .bit = 5};
}  // namespace tx_com

constexpr Table kDtmfMemories{.byte = 0x2E0, .size = variant::dtmf::kSize, .count = 8};

constexpr int kChannelEntrySize = 20;
constexpr Table kBaseChannels{.byte = 0x350, .size = kChannelEntrySize, .count = 24};
constexpr Table kMultiChannels{.byte = 0x800, .size = kChannelEntrySize, .count = 75};
namespace channel {
constexpr Byte kEmptyMark{0};
constexpr int kEmpty = 0xFF;
constexpr Block kRxFrequency{0, 3};
constexpr Bit kMarkI{.byte = 0, .bit = 7};
constexpr Block kTxFrequency{3, 3};
constexpr Bit kTxInhibit{.byte = 3, .bit = 7};
constexpr Block kTones{6, variant::kToneCodePairSize};
constexpr Bits kLockout{.byte = 9, .low = 2, .width = 2};
constexpr Bit kUnusedFlag{.byte = 9, .bit = 5};
constexpr Bit kNameShown{.byte = 9, .bit = 6};
constexpr Block kSignalling{10, 2};
constexpr Bit kMute{.byte = 10, .bit = 0};
constexpr Bit kScanIncluded{.byte = 10, .bit = 1};
constexpr Bits kLogin{.byte = 10, .low = 4, .width = 4};
constexpr std::array<Bit, 4> kMonitorAction{{{10, 2}, {10, 3}, {11, 4}, {11, 5}}};  // high to low
constexpr Bit kPmrAutoReset{.byte = 11, .bit = 0};
constexpr Bit kAudibleB{.byte = 11, .bit = 2};
constexpr Bit kAudibleA{.byte = 11, .bit = 3};
constexpr Bits kUpDownAction{.byte = 11, .low = 6, .width = 2};
constexpr Block kFiveToneSettings{15, 4};
constexpr Byte kRxCodes{19};  // PMR: a bit for each code; LMR: one code's number, 0 for none
}  // namespace channel

// Only a Multi radio has names.
constexpr int kNameLength = 8;
constexpr Block kBaseNames{0x530, 0x2A0};
constexpr Table kScanListNames{.byte = 0x530, .size = kNameLength, .count = variant::kScanLists};
constexpr Block kRadioName{0x580, kNameLength};
constexpr Table kRxComNames{.byte = 0x588, .size = kNameLength, .count = kRxComRecords.count};
constexpr Table kTxComNames{.byte = 0x5D0, .size = kNameLength, .count = kTxComRecords.count};
constexpr Table kBaseChannelNames{.byte = 0x6D0, .size = kNameLength, .count = 32};
constexpr Table kMultiChannelNames{.byte = 0xDE0, .size = kNameLength, .count = 67};

constexpr Table kToneCodePairs{.byte = 0x7D0, .size = variant::kToneCodePairSize, .count = 9};

}  // namespace zarn::variantb
