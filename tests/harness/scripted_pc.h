// A whole full-screen program, run in-process on a scripted console and in directories of its own.
//
//   ScriptedPc pc({"RPT4350.OVL"});
//   pc.Start(series::RunEditor, {"/P2"});
//   pc.Type("<Down*3>155.0125<Enter>");
//   EXPECT_THAT(pc.Row(7), HasSubstr("155.01250"));
//
// The program has a thread, but it and the test strictly take turns: nothing needs a lock, and
// the program and its clock stand still between the test's calls.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "harness/scripted_console.h"
#include "harness/temp_directory.h"
#include "platform/pc.h"

namespace zarn::harness {

// Starts nothing, and notes what it was asked to start. A handler is called in the program's turn;
// it may look at the screen and at files, but may not type.
class ScriptedPrograms : public platform::Programs {
 public:
  using Outcome = support::Result<int, platform::RunError>;

  std::function<Outcome(const platform::Command&)> onSpawn = [](const platform::Command&) {
    return platform::RunError::kCannotStart;
  };
  std::function<Outcome(const platform::DirRecord&)> onShell = [](const platform::DirRecord&) {
    return 0;
  };
  // Unless this gives a failure, the running program ends with status 0.
  std::function<std::optional<platform::RunError>(const platform::Command&)> onStartInPlace =
      [](const platform::Command&) { return std::nullopt; };
  long freeKilobytes = 640;

  std::vector<platform::Command> spawned;
  std::vector<platform::DirRecord> shells;
  std::vector<platform::Command> startedInPlace;

  Outcome SpawnWait(const platform::Command& command) override;
  Outcome RunShell(const platform::DirRecord& directory) override;
  platform::RunError StartInPlace(const platform::Command& command) override;
  long FreeMemoryKilobytes() const override { return freeKilobytes; }
};

class ScriptedPc {
 public:
  using Program = std::function<int(const platform::FullScreenPc&, platform::Arguments)>;

  // The program directory gets copies of these built files; the start directory is empty.
  explicit ScriptedPc(const std::vector<std::string>& files = {}, support::Size screen = {80, 24});
  ~ScriptedPc() { Stop(); }

  const TempDirectory& ProgramDir() const { return programDir_; }
  const TempDirectory& StartDir() const { return startDir_; }
  // At first the delivered settings. Change them before Start.
  platform::Config& Config() { return config_; }
  ScriptedPrograms& Programs() { return programs_; }
  const ScriptedClock& Clock() const { return clock_; }

  // These four return when the program waits for a key that is not there, or has ended. A second
  // Start cuts off the program that still runs, and begins on a fresh console with the same files.
  void Start(Program program, std::vector<std::string> arguments = {});
  // The keys are written as for ScriptedConsole::Script.
  void Type(std::string_view keys);
  void Wait(platform::Duration duration);
  void Resize(support::Size screen);

  // Nothing while the program runs.
  std::optional<int> ExitStatus() const { return exitStatus_; }

  const ScriptedConsole& Console() const { return console_.value(); }
  std::string Row(int y) const { return Console().Row(y); }
  std::string Picture() const { return Console().Picture(); }
  const std::string& ConsoleText() const { return Console().ConsoleText(); }
  // Where the screen first shows the text.
  std::optional<support::Point> Find(std::string_view text) const;
  bool Shows(std::string_view text) const { return Find(text).has_value(); }

 private:
  enum class Side { kTest, kProgram };

  void Run(const Program& program, platform::Arguments arguments);
  void Resume();
  void Stop();
  void GiveTurn(Side side);
  void AwaitTurn(Side side);

  TempDirectory programDir_;
  TempDirectory startDir_;
  support::Size screen_;
  platform::Config config_;
  ScriptedClock clock_;
  ScriptedPrograms programs_;
  std::optional<ScriptedConsole> console_;
  std::optional<int> exitStatus_;
  bool cutOff_ = false;

  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Side turn_ = Side::kTest;
  std::thread thread_;
};

}  // namespace zarn::harness
