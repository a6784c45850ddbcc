// The result codes of a transfer, and the texts that explain them.
#pragma once

#include "editor/report.h"

namespace zarn::trunk {

// A code is the transfer program's status plus 100.
namespace result_code {
constexpr int kNone = 0;
constexpr int kLowestStatus = 100;
constexpr int kInternalError = 101;
constexpr int kProtocolFault = 180;
constexpr int kNoEcho = 181;
constexpr int kNoAnswer = 182;
}  // namespace result_code

// Never kNone, whatever the status.
int CloneResultCode(int status);

using editor::Report;

Report ReportCloneCode(int code);

}  // namespace zarn::trunk
