#include "trunk/model/result_code.h"

#include "editor/files/launcher.h"
#include "support/arithmetic.h"
#include "support/decimal.h"

namespace zarn::trunk {

using namespace result_code;

int CloneResultCode(int status) {
  return kLowestStatus +
         support::Limit(status, 1 - kLowestStatus, support::kLargestDecimal - kLowestStatus);
}

Report ReportCloneCode(int code) {
  if (editor::IsPortFault(code)) {
    return {.message = "Rcerr", .box = "Eport", .namesPort = true};
  }
  if (editor::IsFileFault(code)) return {"Rcerr", "Edisk"};
  switch (code) {
    case kNone: return {};
    case kInternalError: return {.message = "Rcerr1"};
    case kNoEcho: return {.message = "Rcerr81", .box = "Acerr81"};
    case kNoAnswer: return {.message = "Rcerr82", .box = "Acerr82"};
    default: return {.message = code >= kLowestStatus ? "Rcerr" : "", .box = "Acerr82"};
  }
}

}  // namespace zarn::trunk
