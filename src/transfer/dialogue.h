// A protocol as a state machine, and the loop that runs one against a port and a clock.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "transfer/error.h"

namespace zarn::transfer {

constexpr platform::Duration kTimeout = std::chrono::seconds(2);

// What a dialogue wants done next, in the order of the fields.
struct Step {
  bool waitTwoTicks = false;
  bool progress = false;  // one more block or line has come, or is about to go
  std::string send;
  PendingError error;
  bool finished = false;
};

// The answer to a frame that is damaged or out of turn.
inline Step Refusal() { return {.error = Error::kFormat}; }

class Dialogue {
 public:
  virtual ~Dialogue() = default;

  virtual Step Start() = 0;
  // Nothing for a frame that is no part of this protocol, which also leaves the timer running.
  virtual std::optional<Step> Take(std::string_view frame) = 0;
  // What it means when nothing comes now.
  virtual Error TimeoutError() const = 0;
};

// Only under kAfterStep does a frame that is taken once the time is out still save the dialogue.
// Under the others the pass that finds the time out is the last, though it takes its frame and
// sends what that asks for.
enum class TimerRule {
  kAfterStep,      // the other side has the whole time-out, counted from when this side is done
  kBeforeStep,     // opening the port, waiting and sending all count against the time-out
  kFromLastFrame,  // from the last frame recognised or sent: only a wait before a send is free
};

struct Conduct {
  TimerRule timerRule = TimerRule::kAfterStep;
  platform::Instant began{};  // before the port was opened; only kBeforeStep needs it
  bool escapeEnds = false;    // every other key is dropped
  std::function<void()> showProgress;
};

// Runs the dialogue to its end or its first fault. Nothing is tried twice.
[[nodiscard]] PendingError Converse(const platform::TransferPc& pc, platform::SerialPort& port,
                                    Dialogue& dialogue, const Conduct& conduct);

}  // namespace zarn::transfer
