// While Shift stays down behind an arrow key, the arrow repeats once a timer tick.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/key.h"
#include "support/geometry.h"

namespace zarn::editor {

// One cell in the direction of an arrow key; no step for any other key.
support::Point ArrowStep(platform::KeyCode code);

class KeyRepeat {
 public:
  explicit KeyRepeat(const platform::Clock& clock) : clock_(clock) {}

  // To be called once a cycle. Gives the step that is due besides the key's own.
  support::Point Repeat(platform::KeyCode code, bool shiftHeld);
  bool Running() const { return direction_ != support::Point{}; }
  void Stop() { direction_ = {}; }

 private:
  const platform::Clock& clock_;
  support::Point direction_;
  std::int64_t lastTick_ = 0;
};

}  // namespace zarn::editor
