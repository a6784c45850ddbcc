// The numbers of edition B's sheets, items and hint pages. On a sheet of one column, only the
// first row's item has a name here; the others follow it.
#pragma once

#include "editor/ids.h"

namespace zarn::variantb {

namespace sheet {
enum : editor::SheetId {
  kChannels = 7,
  kKeys = 11,
  kBeeps,
  kDtmfMemories,
  kDtmfTimes,
  kTxCodes,
  kTxSettings,
  kTwoToneCodes,
  kTwoToneSettings,
  kRxCodes,
  kRxSettings,
  kTwoToneCall,
  kUserTones,
  kFormatTimes,
  kScanLists,
  kScanSettings,
  kCommon,
  kAccess,
  kCharacters,
  kSquelchTones,
  kMaker,
  kMakerMore,
};
}

namespace item {
enum : editor::ItemId {
  kMarks = 1,
  kRxFrequency,
  kTxFrequency,
  kRxTone,
  kTxTone,
  kChannelName,
  kChannelOptionA,
  kChannelOptionB,
  kRfPower,
  kLockout,
  kScanMembership,
  kMonitorAction = 13,
  kUpDownAction,
  kAudibleA,
  kAudibleB,
  kLogin,
  kAutoReset,
  kChannelMode,
  kToneFormat,
  kTxCode1,
  kTxCode2,
  kTxCode3,
  kIdPosition,
  kChannelRxCodes,
  kChannelTwoTone,

  kFirstKey = 33,
  kFirstBeepSetting = 47,

  kScanMode = 61,
  kScanListName,
  kScanListOption,

  kTxDigits = 64,
  kTxDigitFlags,
  kTxName,
  kTxOptionA,
  kTxOptionB,
  kTxOptionC,
  kTxOptionD,
  kFirstTxSetting,
  kAllTxDigitFlags = 77,

  kRxDigits = 82,
  kRxName,
  kLed,
  kRxOptionA,
  kAnswerBack,
  kCallBeep,
  kRxOptionB,
  kRxAudio,
  kStun,
  kRxScan,
  kFirstTone,
  kSecondTone,
  kGroupCall,
  kTwoToneName,
  kTwoToneAnswerBack,

  // A PMR radio's sheet goes up from the first of these, an LMR radio's down from the last.
  kFirstRxSetting = 98,
  kAllRxDigitFlags,
  kLastRxSetting = 104,

  kFirstCommonSetting = 106,
  kFirstAccessSetting = 122,
  kDtmfDigits = 138,
  kFirstDtmfTime,

  kUserTone = 143,
  kLowerEdge,
  kUpperEdge,
  kFormatTimeA,
  kFormatTimeB,
  kFormatTimeC,

  kFirstMakerValue = 150,
  kFirstFurtherMakerValue = 167,
  kTableRxTone = 183,
  kTableTxTone,
  kCharacter,
  kFirstCallSetting,
  // What the group call's row has in place of digits or tones.
  kGroupDigits = 191,
  kGroupTones,
  kFirstScanSetting = 222,
};
}

namespace hint {
enum : int {
  kData = 0,
  kScanMembership = 2,
  kBitRow = 3,
  kMarks = 5,
  kTxCode,
  kRxDigits,
  kTxFrequency,
  kCharacters,
  kRxFrequency,
};
}

}  // namespace zarn::variantb
