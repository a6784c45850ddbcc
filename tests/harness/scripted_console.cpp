/*
 * Feeds a program from a queue of keys, modifier changes, pauses and resizes, and keeps the last
 * screen it showed for the tests to read. The queue moves on only while the program waits for
 * input, and time passes by the scripted clock, so a run does not depend on the speed of the host.
 */
#include "harness/scripted_console.h"

#include <algorithm>
#include <utility>

namespace zarn::harness {
namespace {

using platform::KeyPress;

char PlainCharacter(std::uint8_t c) {
  if (c == 0xB3 || c == 0xBA) return '|';
  if (c == 0xC4 || c == 0xCD) return '-';
  if (c == 0xB0) return ':';
  if (c == 0xDB) return '#';
  return c < ' ' || c > '~' ? '+' : static_cast<char>(c);
}

}  // namespace

void ScriptedConsole::Script(std::string_view keys) {
  for (const ScriptedKey& key : ParseKeys(keys)) {
    std::visit([this](auto event) { script_.emplace_back(event); }, key);
  }
}

std::string ScriptedConsole::Row(int y) const {
  std::string row;
  for (int x = 0; x < shownSize_.width; ++x) row += static_cast<char>(At({x, y}).character);
  return row;
}

platform::ScreenCell ScriptedConsole::At(support::Point place) const {
  // Cells lie row by row: on a screen 80 wide, {41, 21} is cell 1721. A place beyond the last cell
  // throws.
  return shown_.at(place.y * shownSize_.width + place.x);
}

std::string ScriptedConsole::Picture() const {
  std::string picture;
  for (int y = 0; y < shownSize_.height; ++y) {
    for (const char c : Row(y)) picture += PlainCharacter(c);
    picture += '\n';
  }
  return picture;
}

void ScriptedConsole::Show(support::Size size, std::span<const platform::ScreenCell> cells,
                           platform::Cursor cursor) {
  shownSize_ = size;
  shown_.assign(cells.begin(), cells.end());
  cursor_ = cursor;
  ++refreshes_;
}

bool ScriptedConsole::HoldsKeys() const {
  return waiting_ || std::ranges::any_of(script_, [](const Event& event) {
           return std::holds_alternative<KeyPress>(event);
         });
}

std::optional<KeyPress> ScriptedConsole::TakeKey() { return std::exchange(waiting_, std::nullopt); }

void ScriptedConsole::WaitForInput(std::optional<platform::Instant> deadline) {
  while (!waiting_) {
    if (script_.empty()) {
      // Has to add to the script or throw, or this loop never ends.
      onScriptEnd();
    } else if (auto* left = std::get_if<platform::Duration>(&script_.front())) {
      // The program's deadline came within the pause; otherwise the loop goes on to the next
      // event.
      if (Pause(*left, deadline)) return;
    } else if (const auto* change = std::get_if<ModifierChange>(&script_.front())) {
      held_.*change->modifier = change->down;
      script_.pop_front();
      return;
    } else if (const auto* size = std::get_if<support::Size>(&script_.front())) {
      size_ = *size;
      script_.pop_front();
      return;
    } else {
      waiting_ = std::get<KeyPress>(script_.front());
      script_.pop_front();
    }
  }
}

// A pause of 1 s with a deadline in 200 ms sleeps those 200 ms, leaves 800 ms at the front of the
// script and returns true. As left refers into the script, it must be written before the pop.
bool ScriptedConsole::Pause(platform::Duration& left, std::optional<platform::Instant> deadline) {
  const platform::Instant end = clock_.Now() + left;
  const bool woken = deadline && *deadline <= end;
  clock_.SleepUntil(woken ? *deadline : end);
  left = end - clock_.Now();
  if (!woken) script_.pop_front();
  return woken;
}

void ScriptedConsole::DiscardTypeAhead() {
  waiting_.reset();
  held_ = {};
  script_.clear();
}

}  // namespace zarn::harness
