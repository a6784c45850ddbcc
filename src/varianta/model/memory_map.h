// The radio's memory as edition A knows it.
//
//   0000  maker area, comment, common settings, scan lists
//   0100  the first channels, RX codes, user tones, TX codes and DTMF memories
//   0400  Multi only: user texts, the remaining channels
//   1000  only with the extended-text flag: four blocks with a checksum each
//
// A setting that only its own cell reads and writes has its place in that cell's row, in items/.
#pragma once

#include <array>
#include <cstdint>

#include "support/memory.h"
#include "variant/model/model.h"
#include "variant/model/scan_lists.h"
#include "variant/model/signalling.h"
#include "variant/model/tone_code_pair.h"

namespace zarn::varianta {

using support::Bit;
using support::Bits;
using support::Block;
using support::Byte;
using support::ConstMemory;
using support::Memory;
using support::Table;
using support::Word;

using MemoryImage = std::array<std::uint8_t, 0x1800>;

// The areas that files and transfers are made of.
constexpr Block kMakerArea{0x000, 0x020};
constexpr Block kBaseArea{0x020, 0x3E0};
constexpr Block kLmrMultiArea{0x400, 0x400};
constexpr Block kPmrMultiArea{0x400, 0x800};
constexpr Block kExtendedArea{0x1000, 0x800};

constexpr Block kModelId{0x000, 2};
constexpr Byte kImageVersion{0x002};
constexpr Bit kPmr{.byte = 0x003, .bit = 6};
constexpr Bit kMulti{.byte = 0x003, .bit = 5};
constexpr Bit kExtendedText{.byte = 0x003, .bit = 4};
constexpr Block kMakerValues{0x004, 0x01C};
constexpr Block kComment{0x020, 16};

constexpr Block kMakerName{0x0FC, 4};
constexpr Block kCompanyName{0x500, 8};

// Common settings.
constexpr Block kShortCode{0x030, 2};
constexpr Block kLongCode{0x032, 3};
constexpr Byte kCommonText{0x040};
constexpr Byte kFirstUsedChannel{0x041};
constexpr Block kChannelMarkers{0x042, 3};  // the channels marked A, B and E
constexpr Byte kDtmfCount{0x046};
constexpr Byte kSpecialDigit1{0x04E};
constexpr Byte kSpecialDigit2{0x04F};
constexpr Bits kDisplayType{.byte = 0x052, .low = 0, .width = 2};
constexpr Bit kShortCodeOn{.byte = 0x053, .bit = 7};
constexpr Bit kTxCodeOption{.byte = 0x053, .bit = 6};
constexpr Bit kMultiAccess1{.byte = 0x054, .bit = 7};
constexpr Bit kMultiAccess2{.byte = 0x054, .bit = 6};
constexpr std::array<Bits, 2> kUnusedFlags{{{0x057, 0, 2}, {0x057, 3, 2}}};
constexpr Block kFiveToneTimes{0x058, 5};
constexpr Byte kRxCodeTime{0x063};
constexpr Byte kTxCodeTime{0x064};
constexpr Byte kLmrRxTime{0x065};
constexpr Byte kPmrTimer{0x06D};

constexpr Table kScanListPlanes{
    .byte = 0x070, .size = variant::kPlaneSize, .count = variant::kScanLists};
namespace plane {  // bytes 0-12 hold a bit for each channel
constexpr Bits kMode{.byte = 12, .low = 0, .width = 3};
constexpr Bit kBankMode{.byte = 12, .bit = 2};
constexpr Byte kText{13};
}  // namespace plane

// The channels lie in two tables, of which a Simple radio has only the first.
constexpr Table kLmrLowChannels{.byte = 0x100, .size = 14, .count = 45};
constexpr Table kLmrHighChannels{.byte = 0x508, .size = 14, .count = 54};
constexpr Table kPmrLowChannels{.byte = 0x100, .size = 20, .count = 16};
constexpr Table kPmrHighChannels{.byte = 0x508, .size = 20, .count = 83};
namespace channel {
constexpr Block kRxFrequency{0, 3};
constexpr Bit kEmpty{.byte = 0, .bit = 7};
constexpr Block kTxFrequency{3, 3};
constexpr Bit kTxInhibit{.byte = 3, .bit = 7};
constexpr Block kTones{6, variant::kToneCodePairSize};
constexpr Byte kText{9};
constexpr Bit kLmrOption{.byte = 10, .bit = 6};
constexpr Bit kUnusedFlag{.byte = 10, .bit = 5};
constexpr Bits kLogIn{.byte = 11, .low = 4, .width = 4};
constexpr Bit kScanIncluded{.byte = 11, .bit = 1};
constexpr Bit kMode{.byte = 11, .bit = 0};
constexpr Bits kSwitchActions{.byte = 12, .low = 4, .width = 4};
constexpr Bit kLmrModeCopy{.byte = 12, .bit = 2};
constexpr Bit kAutoReset{.byte = 12, .bit = 1};
constexpr Bit kPmrAutoReset{.byte = 12, .bit = 0};
constexpr Bit kIdAtEnd{.byte = 15, .bit = 7};
constexpr Bit kSendsId{.byte = 15, .bit = 6};
constexpr Block kTxCodes{16, 3};  // PMR only, each a code number and its flag
}  // namespace channel

// PMR only.
constexpr Table kUserToneCodes{.byte = 0x244, .size = 2, .count = 15};
constexpr Table kUserToneWindows{.byte = 0x264, .size = 4, .count = 15};

// The group code's entry comes first. An LMR entry has no digits: it uses bytes 5-9 only, so that
// the two entries overlap.
constexpr Table kPmrRxCodes{.byte = 0x2AC, .size = 10, .count = 9};
constexpr std::array<Block, 2> kLmrRxCodes{{{0x37C, 10}, {0x382, 10}}};
namespace rx_code {
constexpr Byte kFirstDigits{0};
constexpr Byte kDigitFlags{4};
constexpr Byte kText{5};
constexpr Byte kAnswerBack{7};  // a TX code counted from 1, or one of three fixed values
constexpr Bits kAudio{.byte = 8, .low = 6, .width = 2};
constexpr Bit kShowsId{.byte = 9, .bit = 6};
constexpr Bit kOptionA{.byte = 9, .bit = 5};
}  // namespace rx_code

// TX codes (PMR only) grow upwards and DTMF memories downwards in one area: each DTMF memory takes
// the room of two TX codes.
constexpr Table kTxCodes{.byte = 0x320, .size = 7, .count = 32};
constexpr Table kDtmfMemories{.byte = 0x398, .size = variant::dtmf::kSize, .count = 8};
namespace tx_code {
constexpr Byte kText{5};
constexpr Bit kMultiOption{.byte = 6, .bit = 7};
}  // namespace tx_code

// RX and TX codes both begin with seven digits; an eighth nibble always ends them.
constexpr Block kCodeDigits{0, 4};

constexpr int kTextLength = 8;
constexpr Table kUserTexts{.byte = 0x400, .size = kTextLength, .count = 32};

// The extended area. Its text tables keep clear of the last bytes of each block.
constexpr Table kExtendedBlocks{.byte = 0x1000, .size = 512, .count = 4};
namespace extended_block {
constexpr Byte kVersion{510};
constexpr Byte kChecksum{511};
}  // namespace extended_block
constexpr Table kTextsFrom33{.byte = 0x13D8, .size = kTextLength, .count = 4};
constexpr Table kTextsFrom37{.byte = 0x1400, .size = kTextLength, .count = 63};
constexpr Table kTextsFrom101{.byte = 0x1600, .size = kTextLength, .count = 52};
constexpr Block kExtendedTextSignature{0x17A0, 75};
constexpr Block kExtendedLabel{0x17EE, 16};

}  // namespace zarn::varianta
