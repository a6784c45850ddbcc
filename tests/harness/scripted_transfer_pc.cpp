/*
 * Stands in for the serial line and the console of a transfer program, both driven by the scripted
 * clock. Whatever is to be received lies in arriving_ under the instant when it is due; Send and
 * the test put it there through Arrive, and Receive moves the clock on and collects it. The ports
 * and the line's owner share one record of bytes sent and of events.
 */
#include "harness/scripted_transfer_pc.h"

#include <memory>
#include <utility>

#include "support/format.h"

namespace zarn::harness {

using platform::PortError;

class ScriptedLine::Port : public platform::SerialPort {
 public:
  explicit Port(ScriptedLine& line) : line_(line) {}
  ~Port() override { line_.events.emplace_back("close"); }

  platform::PortFailure Send(std::string_view bytes) override {
    line_.sent.emplace_back(bytes);
    if (line_.echoes) line_.Arrive(std::string(bytes), line_.echoDelay);
    // Arrive gives the reply the same due time as the echo. The multimap keeps equal keys in the
    // order of insertion, so the echo is still read first.
    if (!line_.replies.empty()) {
      line_.Arrive(std::move(line_.replies.front()), line_.echoDelay);
      line_.replies.pop_front();
    }
    return std::nullopt;
  }

  support::Result<std::string, PortError> Receive(platform::Instant deadline) override {
    auto& arriving = line_.arriving_;
    // Sleeps to the first arrival or the deadline, whichever is earlier. With bytes due at 10 ms
    // and 30 ms and a deadline of 20 ms, one call returns the first bytes at 10 ms, and the next
    // returns an empty string at 20 ms.
    line_.clock_.SleepUntil(arriving.empty() ? deadline
                                             : std::min(deadline, arriving.begin()->first));
    std::string bytes;
    while (!arriving.empty() && arriving.begin()->first <= line_.clock_.Now()) {
      bytes += arriving.extract(arriving.begin()).mapped();
    }
    return bytes;
  }

  void SetDtr(bool on) override { line_.events.emplace_back(on ? "DTR on" : "DTR off"); }

 private:
  ScriptedLine& line_;
};

void ScriptedLine::Arrive(std::string bytes, platform::Duration delay) {
  arriving_.emplace(clock_.Now() + delay, std::move(bytes));
}

support::Result<std::unique_ptr<platform::SerialPort>, PortError> ScriptedLine::Open(
    int number, const platform::LineSetting& setting) {
  if (openFailure) return *openFailure;
  // The parity's numeric value is the index here, so the letters must stay in the order of that
  // enumeration.
  constexpr std::string_view kParityLetters = "NEOMS";
  events.push_back(support::Format("open %d:%d,%s,%d,%d", number, setting.baud,
                                   kParityLetters.substr(static_cast<int>(setting.parity), 1),
                                   setting.dataBits, setting.stopBits));
  return std::unique_ptr<platform::SerialPort>(std::make_unique<Port>(*this));
}

void ScriptedLineConsole::MoveCursor(support::Point place) {
  output += support::Format("<%d,%d>", place.x, place.y);
}

bool ScriptedLineConsole::EscapePressed() {
  // One press is reported once, at the first question at or after escapeAt.
  if (!escapeAt || clock_.Now() < *escapeAt) return false;
  escapeAt.reset();
  return true;
}

}  // namespace zarn::harness
