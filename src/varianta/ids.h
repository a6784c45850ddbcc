// The numbers of edition A's sheets, items and hint pages. On a sheet of one column, only the
// first row's item has a name here; the others follow it.
#pragma once

#include "editor/ids.h"

namespace zarn::varianta {

namespace sheet {
enum : editor::SheetId {
  kChannels = 7,
  kKeys = 10,
  kBeeps,
  kDtmfMemories,
  kDtmfTime,
  kTxCodes,
  kTxSettings,
  kRxCodes,
  kRxSettings,
  kUserTones,
  kUserToneTimes,
  kScanLists,
  kScanSettings,
  kCommon,
  kAccess,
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
  kAudio1,
  kAudio2,
  kLogIn,
  kAutoReset,
  kChannelMode,
  kToneFormat,
  kTxCode1,
  kTxCode2,
  kTxCode3,
  kIdPosition,
  kChannelRxCodes,
  kChannelOptionC,

  kFirstKey = 33,
  kFirstBeepSetting = 47,

  kTxDigits = 64,
  kTxDigitFlags,
  kTxName,
  kTxOptionA,
  kTxOptionB,
  kTxOptionC,
  kFirstTxSetting = 71,
  kAllTxDigitFlags = 77,

  kRxDigits = 82,
  kRxNameOrId,
  kRxLed,
  kAnswerBack,
  kRxBeep,
  kRxOptionA,
  kRxAudio,
  kRxStun,
  kRxScan,
  kRxName,
  kLmrAnswerBack,
  kRxOptionB,
  kFirstRxSetting,
  kAllRxDigitFlags,
  kLastRxSetting = 98,
  kGroupDigits,  // stands for kRxDigits in the group call's row

  kDtmfMemory = 101,
  kDtmfTime,

  kFirstCommonSetting = 106,
  kDtmfCount = 118,
  kFirstAccessSetting = 124,

  kUserTone = 143,
  kLowerEdge,
  kUpperEdge,
  kUserToneTime1,
  kUserToneTime2,

  kFirstMakerValue = 150,
  kFirstFurtherMakerValue = 167,

  kScanMode = 208,
  kScanListName,
  kScanListOption,
  kFirstScanSetting = 212,
};
}

namespace hint {
enum : int {
  kData = 0,
  kScanMembership = 2,
  kBitRow,
  kMarks = 5,
  kTxCode,
  kRxDigits,
  kTxFrequency,
  kRxFrequency,
};
}

}  // namespace zarn::varianta
