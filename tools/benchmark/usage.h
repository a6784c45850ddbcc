// What a process costs, by the kernel's own accounts.
#pragma once

#include <sys/types.h>

#include "platform/clock.h"

namespace zarn::benchmark {

// These two are for a process that still runs.
platform::Duration ProcessorTime(pid_t process);
// The most that was resident at once, shared libraries included.
double PeakMegabytes(pid_t process);

// The sum over all our children that have ended.
platform::Duration ProcessorTimeOfChildren();

}  // namespace zarn::benchmark
