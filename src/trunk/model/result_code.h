// The result codes of a transfer, and the texts that explain them.
#pragma once

#include <string_view>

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

// The keys of the message and of the error box; either may be empty.
struct Report {
  std::string_view message;
  std::string_view box;
};

Report ReportCloneCode(int code);

}  // namespace zarn::trunk
