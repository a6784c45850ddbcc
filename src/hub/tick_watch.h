// Lets an animation take one step for each timer tick, however often its task is called.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/clock.h"

namespace zarn::hub {

class TickWatch {
 public:
  explicit TickWatch(const platform::Clock& clock) : clock_(clock) {}

  bool NewTick() {
    const std::int64_t tick = clock_.ReadBiosTicks();
    return std::exchange(last_, tick) != tick;
  }

 private:
  const platform::Clock& clock_;
  std::optional<std::int64_t> last_;
};

}  // namespace zarn::hub
