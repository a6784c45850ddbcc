#include "transfer/dialogue.h"

#include <algorithm>

#include "transfer/cloning_line.h"
#include "transfer/frames.h"

namespace zarn::transfer {
namespace {

class Conversation {
 public:
  Conversation(const platform::TransferPc& pc, platform::SerialPort& port, Dialogue& dialogue,
               const Conduct& conduct)
      : clock_(pc.clock),
        console_(pc.console),
        port_(port),
        dialogue_(dialogue),
        conduct_(conduct),
        deadline_(conduct.began + kTimeout) {}

  PendingError Run() {
    CarryOut(dialogue_.Start());
    while (!error_ && !finished_) Pass();
    return error_;
  }

 private:
  // The time is taken before the port is asked, so that a frame which waited there while this
  // program was held up is still seen.
  void Pass() {
    if (EscapePressed() && conduct_.escapeEnds) {
      error_ = Error::kTerminated;
      return;
    }
    const bool late = clock_.Now() >= deadline_;
    const Error timeoutError = dialogue_.TimeoutError();
    const std::optional<std::string> frame = NextFrame();
    const std::optional<Step> step = frame ? dialogue_.Take(*frame) : std::nullopt;
    if (step) {
      if (conduct_.timerRule != TimerRule::kAfterStep) RestartTimer();
      CarryOut(*step);
    }
    const bool reprieved = step && conduct_.timerRule == TimerRule::kAfterStep;
    if (late && !reprieved && !error_ && !finished_) error_ = timeoutError;
  }

  // The keyboard is asked once a tick, not for every byte that comes.
  bool EscapePressed() {
    if (clock_.Now() < nextKeyCheck_) return false;
    nextKeyCheck_ = clock_.NextTick();
    return console_.EscapePressed();
  }

  std::optional<std::string> NextFrame() {
    if (auto frame = cutter_.Cut()) return frame;
    const auto bytes = port_.Receive(std::min(deadline_, nextKeyCheck_));
    if (!bytes) {
      error_ = Error::kInputOutput;
      return std::nullopt;
    }
    cutter_.Append(*bytes);
    return cutter_.Cut();
  }

  void CarryOut(const Step& step) {
    if (step.waitTwoTicks) WaitTwoTicks(clock_);
    const bool sending = !step.send.empty();
    if (sending && conduct_.timerRule == TimerRule::kFromLastFrame) RestartTimer();
    if (step.progress) conduct_.showProgress();
    const bool sendFailed = sending && port_.Send(step.send).has_value();
    error_ = sendFailed ? Error::kInputOutput : step.error;
    finished_ = step.finished;
    if (conduct_.timerRule == TimerRule::kAfterStep) RestartTimer();
  }

  void RestartTimer() { deadline_ = clock_.Now() + kTimeout; }

  platform::Clock& clock_;
  platform::LineConsole& console_;
  platform::SerialPort& port_;
  Dialogue& dialogue_;
  const Conduct& conduct_;
  FrameCutter cutter_;
  platform::Instant deadline_;
  platform::Instant nextKeyCheck_{};
  PendingError error_;
  bool finished_ = false;
};

}  // namespace

PendingError Converse(const platform::TransferPc& pc, platform::SerialPort& port,
                      Dialogue& dialogue, const Conduct& conduct) {
  return Conversation(pc, port, dialogue, conduct).Run();
}

}  // namespace zarn::transfer
