#include "platform/console.h"

#include <cstdlib>

#include "support/format.h"

namespace zarn::platform {

void FatalError(Console& console, std::string_view reason) {
  console.PutConsoleText(support::Format("*Error: %s\n", reason));
  console.Exit(1);
  std::abort();  // a compiler cannot rely on a virtual function's [[noreturn]]
}

}  // namespace zarn::platform
