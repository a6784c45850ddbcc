#include "support/memory.h"

#include <cstdio>
#include <cstdlib>

#include "support/format.h"

namespace zarn::support {

void OutOfBounds(int index, int count) {
  std::fputs(Format("*Error: index %d outside 0..%d.\n", index, count - 1).c_str(), stderr);
  std::abort();
}

}  // namespace zarn::support
