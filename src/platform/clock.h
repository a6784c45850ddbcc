// Monotonic time, and the PC's timer tick that is counted from it.
#pragma once

#include <chrono>
#include <cstdint>

namespace zarn::platform {

using Duration = std::chrono::microseconds;
// The time since some fixed moment in the past.
using Instant = Duration;

constexpr Duration kTick{54925};  // 18.2 a second

class Clock {
 public:
  virtual ~Clock() = default;

  virtual Instant Now() const = 0;
  virtual void SleepUntil(Instant instant) = 0;

  std::int64_t ReadBiosTicks() const { return Now() / kTick; }
  Instant NextTick() const { return (ReadBiosTicks() + 1) * kTick; }
  void Sleep(Duration duration) { SleepUntil(Now() + duration); }
  // Returns when the tick count has changed that many times.
  void WaitTicks(int count) { SleepUntil((ReadBiosTicks() + count) * kTick); }
};

}  // namespace zarn::platform
