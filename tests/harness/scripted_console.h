// A console and a clock for running full-screen code in-process, with keys from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "harness/key_script.h"
#include "platform/console.h"

namespace zarn::harness {

// Time passes only when the program sleeps.
class ScriptedClock : public platform::Clock {
 public:
  platform::Instant Now() const override { return now_; }
  void SleepUntil(platform::Instant instant) override { now_ = std::max(now_, instant); }

 private:
  platform::Instant now_ = std::chrono::hours(1);
};

// Thrown by Exit, to unwind the program.
struct ProgramExit {
  int status;
};

class ScriptedConsole : public platform::Console {
 public:
  ScriptedConsole(support::Size size, ScriptedClock& clock) : size_(size), clock_(clock) {}

  // Adds keys to the script, in the notation of ParseKeys.
  void Script(std::string_view keys);
  // Lets that much time pass behind the keys scripted so far.
  void ScriptPause(platform::Duration duration) { script_.emplace_back(duration); }
  // The screen takes that size behind the keys scripted so far.
  void ScriptResize(support::Size size) { script_.emplace_back(size); }
  // Called when the program waits and the script has run out.
  std::function<void()> onScriptEnd;

  // What is shown: characters of code page 437, and attributes behind the colour map.
  std::string Row(int y) const;
  platform::ScreenCell At(support::Point place) const;
  // The whole screen with "|", "-", "+", ":" and "#" for lines and blocks.
  std::string Picture() const;
  support::Size ShownSize() const { return shownSize_; }
  platform::Cursor ShownCursor() const { return cursor_; }
  int Refreshes() const { return refreshes_; }
  const std::string& ConsoleText() const { return consoleText_; }
  const std::vector<int>& Tones() const { return tones_; }
  // A key of the script is waiting, or still to come.
  bool HoldsKeys() const;

  support::Size ScreenSize() const override { return size_; }
  void Show(support::Size size, std::span<const platform::ScreenCell> cells,
            platform::Cursor cursor) override;
  void SetPaletteRegister(int, int) override {}
  void Release() override {}
  void PutConsoleText(std::string_view text) override { consoleText_ += text; }
  [[noreturn]] void Exit(int status) override { throw ProgramExit{status}; }
  bool KeyWaiting() const override { return waiting_.has_value(); }
  std::optional<platform::KeyPress> TakeKey() override;
  platform::ShiftFlags HeldModifiers() const override { return held_; }
  void WaitForInput(std::optional<platform::Instant> deadline) override;
  void DiscardTypeAhead() override;
  void Sound(int hertz) override { tones_.push_back(hertz); }

 private:
  using Event = std::variant<platform::KeyPress, ModifierChange, platform::Duration, support::Size>;

  // False when the program sleeps on behind the pause.
  bool Pause(platform::Duration& left, std::optional<platform::Instant> deadline);

  support::Size size_;
  ScriptedClock& clock_;
  std::deque<Event> script_;
  std::optional<platform::KeyPress> waiting_;
  platform::ShiftFlags held_;
  support::Size shownSize_;
  std::vector<platform::ScreenCell> shown_;
  platform::Cursor cursor_;
  int refreshes_ = 0;
  std::string consoleText_;
  std::vector<int> tones_;
};

}  // namespace zarn::harness
