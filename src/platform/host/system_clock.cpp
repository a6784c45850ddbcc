/*
 * Reads the monotonic clock and sleeps by it, converting between timespec and chrono types.
 */
#include "platform/host/system_clock.h"

#include <cerrno>

namespace zarn::platform {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;
using std::chrono::seconds;

Instant SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return duration_cast<Instant>(seconds(now.tv_sec) + nanoseconds(now.tv_nsec));
}

void SystemClock::SleepUntil(Instant instant) {
  // An absolute end, so resuming after a signal does not lengthen the sleep.
  const timespec end = ToTimespec(instant);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) == EINTR) continue;
}

timespec ToTimespec(Duration duration) {
  const auto whole = duration_cast<seconds>(duration);
  // 1.5 seconds become 1 and 500,000,000.
  return {.tv_sec = whole.count(), .tv_nsec = nanoseconds(duration - whole).count()};
}

}  // namespace zarn::platform
