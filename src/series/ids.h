// The numbers of the series editor's own sheets, items and hint pages. An item whose effect in the
// radio is not known is named for its kind and its address, as on the screen.
#pragma once

#include "editor/ids.h"

namespace zarn::series {

namespace sheet {
enum : editor::SheetId {
  kChannels = 7,
  kKeys = 10,
  kDtmfMemories,
  kDtmfTimes,
  kToneChannels,
  kTxCodes,
  kTxSettings,
  kTwoToneCodes,
  kTwoToneTimes,
  kTwoToneEncoder,
  kRxCodes,
  kRxSettings,
  kRxTimes,
  kUserTones,
  kFormatTimes,
  kScanLists,
  kScanSettings,
  kCommon,
  kAccess,
  kExpert,
  kCharacters,
  kMakerLeft,
  kMakerRight,
  kHanger = 36,
};
}

// Where a sheet has one item to a row, the ids run down its rows, empty ones included.
namespace item {
// clang-format off
enum : editor::ItemId {
  // Channels
  kRxFrequency = 1, kTxFrequency, kRxTone, kTxTone, kChannelName, kChannelOption, kRfPower,
  kLockout, kMonitorKey, kUpDownKeys, kAudio1, kAudio2, kLogin, kAutoReset, kChannelMute,
  kToneFormat, kTxCode1, kTxCode2, kTxCode3, kIdPosition, kRxCodeRow, kScrambler, kScramblerCode,
  kTwoToneCode = 25,
  kChannelMarks = 149, kFiveScanLists, kTenScanLists,
  kToneChannelRx = 147, kToneChannelTx,

  // Two-tone codes
  kToneA = 30, kToneB, kGroupCall, kTwoToneName, kTwoToneAnswerBack,
  kKindOfCall, kFirstTone, kFirstToneLength, kSecondTone, kSecondToneLength,

  // Keys and display
  kHangerMonitor = 40, kHangerScan, kHangerPriority,
  kFirstKey, kHanger = 49, kOption54Bit7 = 51, kBeepLevel, kBeepVolume, kHold55Bit2, kChannelType,
  kCommonText = 57,

  // DTMF memories
  kDtmfDigits = 60, kDtmfTime5F, kDtmfTime70, kDtmfTime71,

  // TX codes
  kTxCode = 64, kTxCodeFlags, kTxCodeName, kTxOptionA, kTxOptionB, kTxOptionC, kTxOptionD,
  kTime5D, kLinkTime59, kLinkTime5A, kLinkTime5B, kLinkTime5E, kTime64, kTxDigitFlags, kGroupDigit,
  kSpecialDigit4E, kSpecialDigit4F, kOption53Bit6,

  // RX codes, and what the two-tone codes share with them
  kRxCode = 82, kRxCodeName, kBell, kRxOptionA, kAnswerBack, kRxOptionB, kCallBeep, kRxOptionC,
  kAudioMode, kStun, kCallScan,
  kTime5C, kRxDigitFlags, kTime63, kTime6F, kTime72, kTime6E, kTime123, kTime60,

  // In the group call's row, in place of the tones and the code
  kGroupTones = 207, kGroupCode,

  // Common settings
  kFourDigitCode = 101, kFirstCommentHalf, kSecondCommentHalf, kValue40, kValue42, kOption50Bit0,
  kTime6B, kTime6C, kTime6D, kTime68 = 111, kTime69, kOption53Bit5, kOption53Bit4, kTime6A, kTime58,
  kOption55Bit5 = 120, kSixDigitCode, kAccess53Bit3, kAccess53Bit1, kAccess53Bit2,
  kScramblerType = 126, kScramblerGroup, kSyncCapture, kToneTiming,

  // User tones
  kDigitTone = 137, kLowestAccepted, kHighestAccepted, kFormatTimeA, kFormatTimeB, kFormatTimeC,

  // Expert settings
  kTime56 = 153, kTime57, kPolarity51Bit7, kPolarity51Bit6, kUserSquelchTone, kOption52Bit0,
  kTime65, kTime66, kTime67, kOwnCharacters = 163, kSegments = 136,

  // Maker values
  kOption10Bit7 = 166, kTime22, kTime20, kTime21, kToneBurst = 171, kValue1D, kValue1E, kValue1F,
  kSign10Bit6 = 176, kSign10Bit5, kValue0B, kValue17, kValue16, kValue15,
  kFrequencyOffset = 183, kPllReference, kTime23, kTime24, kTime25, kTime26, kTime27 = 190, kTime28,
  kValue19 = 193, kValue1A, kValue1B, kValue1C, kExtraItems = 198,

  // Scan lists
  kScanMode = 200, kScanListName, kScanListOption, kScanTime61, kScanTime62, kOption53Bit7,
  kOption52Bit1,
};
// clang-format on
}  // namespace item

namespace hint {
enum : int {
  kData = 0,
  kScanLists = 2,
  kBitRow,
  kDialogs,
  kMarks,
  kTxCode,
  kRxCode,
  kPmrOnly,
  kTxFrequency,
  kRxFrequency,
  kSegments,
  kChannelList = 100,
  kChannelBanks,
};
}

}  // namespace zarn::series
