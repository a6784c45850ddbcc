// The numbers of the trunking-unit editor's own sheets, items and hint pages.
#pragma once

#include "editor/ids.h"

namespace zarn::trunk {

namespace sheet {
enum : editor::SheetId { kDialCodes = 8, kCommon = 9, kGroups = 10, kAccessCode = 11 };
}

namespace item {
enum : editor::ItemId {
  kFirstDialCode = 1,

  kSystemTone = 21,
  kCode1,
  kCode2,
  kRangeStart,
  kRangeEnd,
  kOption1,
  kBusyChannel,
  kLongCode,
  kParameter,
  kOption2,
  kOption3,
  kOption4,
  kRadioKill,
  kOption5,
  kBlankRow1,
  kBlankRow2,

  kFirstGroupEntry = 41,
  kAccessCode = 91,
};
}

namespace hint {
enum : int { kData, kMenus, kBlankRow, kFixedCode };
}

}  // namespace zarn::trunk
