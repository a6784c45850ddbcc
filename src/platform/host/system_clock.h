// The host's monotonic clock.
#pragma once

#include <ctime>

#include "platform/clock.h"

namespace zarn::platform {

class SystemClock final : public Clock {
 public:
  Instant Now() const override;
  void SleepUntil(Instant instant) override;
};

timespec ToTimespec(Duration duration);

}  // namespace zarn::platform
