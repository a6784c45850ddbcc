#include "editor/dialogs/key_repeat.h"

#include <utility>

namespace zarn::editor {

namespace key = platform::key;
using support::Point;

Point ArrowStep(platform::KeyCode code) {
  switch (code) {
    case key::kUp: return {0, -1};
    case key::kDown: return {0, 1};
    case key::kLeft: return {-1, 0};
    case key::kRight: return {1, 0};
    default: return {};
  }
}

Point KeyRepeat::Repeat(platform::KeyCode code, bool shiftHeld) {
  const std::int64_t tick = clock_.ReadBiosTicks();
  const bool due = std::exchange(lastTick_, tick) != tick;
  if (code != key::kNone) direction_ = ArrowStep(code);
  if (!shiftHeld) Stop();
  return due && code == key::kNone ? direction_ : Point{};
}

}  // namespace zarn::editor
