// A machine for running a transfer program in-process: real files, and a scripted clock, cloning
// line and console.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/scripted_console.h"
#include "harness/temp_directory.h"
#include "platform/pc.h"

namespace zarn::harness {

// Every port leads to this one line. It knows no protocol: it echoes, and says what it is given.
class ScriptedLine : public platform::SerialPorts {
 public:
  explicit ScriptedLine(ScriptedClock& clock) : clock_(clock) {}

  // The bytes come by themselves, that long from now.
  void Arrive(std::string bytes, platform::Duration delay = {});

  bool echoes = true;
  platform::Duration echoDelay{};
  std::deque<std::string> replies;  // one comes behind the echo of each send
  platform::PortFailure openFailure;

  std::vector<std::string> sent;
  std::vector<std::string> events;  // "open 1:9600,N,8,1", "DTR off", "close"

  support::Result<std::unique_ptr<platform::SerialPort>, platform::PortError> Open(
      int number, const platform::LineSetting& setting) override;

 private:
  class Port;

  ScriptedClock& clock_;
  std::multimap<platform::Instant, std::string> arriving_;
};

class ScriptedLineConsole : public platform::LineConsole {
 public:
  explicit ScriptedLineConsole(const ScriptedClock& clock) : clock_(clock) {}

  support::Size size{20, 5};
  std::optional<platform::Instant> escapeAt;

  std::string output;  // with "<x,y>" for each move of the cursor

  support::Size ScreenSize() const override { return size; }
  void MoveCursor(support::Point place) override;
  void Write(std::string_view text) override { output += text; }
  bool EscapePressed() override;
  void IgnoreInterrupts() override {}

 private:
  const ScriptedClock& clock_;
};

struct ScriptedTransferPc {
  platform::TransferPc Pc() { return {clock, drives, line, console}; }
  platform::Duration Elapsed() const { return clock.Now() - began; }

  TempDirectory directory;
  platform::Drives drives{directory.Path(), directory.Path(), {}};
  ScriptedClock clock;
  const platform::Instant began = clock.Now();
  ScriptedLine line{clock};
  ScriptedLineConsole console{clock};
};

}  // namespace zarn::harness
