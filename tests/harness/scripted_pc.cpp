/*
 * Runs a program on its own thread while it and the test take turns through turn_. Type, Wait and
 * Resize add to the console's script and let the program go on through Resume; when the script
 * runs out, onScriptEnd gives the turn back. A ProgramExit ends the program from any depth, and
 * Run catches it and keeps its status.
 */
#include "harness/scripted_pc.h"

#include <cstdlib>
#include <utility>

namespace zarn::harness {

ScriptedPrograms::Outcome ScriptedPrograms::SpawnWait(const platform::Command& command) {
  spawned.push_back(command);
  return onSpawn(command);
}

ScriptedPrograms::Outcome ScriptedPrograms::RunShell(const platform::DirRecord& directory) {
  shells.push_back(directory);
  return onShell(directory);
}

// A failure goes back to the caller as the result. Otherwise the exception leaves the program
// altogether, and Run notes status 0.
platform::RunError ScriptedPrograms::StartInPlace(const platform::Command& command) {
  startedInPlace.push_back(command);
  if (const auto failure = onStartInPlace(command)) return *failure;
  throw ProgramExit{0};
}

ScriptedPc::ScriptedPc(const std::vector<std::string>& files, support::Size screen)
    : screen_(screen), config_(platform::ReadConfig(ZARN_BIN_DIR)) {
  programDir_.Install(files);
}

void ScriptedPc::Start(Program program, std::vector<std::string> arguments) {
  // This comes first because the old thread still uses console_, and because Stop leaves cutOff_
  // set, which would end the new program at its first wait for a key.
  Stop();
  cutOff_ = false;
  exitStatus_.reset();
  console_.emplace(screen_, clock_);
  console_->onScriptEnd = [this] {
    GiveTurn(Side::kTest);
    AwaitTurn(Side::kProgram);
    // After Stop the program wakes here, and the throw unwinds it so that its thread can be
    // joined.
    if (cutOff_) throw ProgramExit{EXIT_FAILURE};
  };
  thread_ = std::thread([this, program = std::move(program), arguments = std::move(arguments)] {
    AwaitTurn(Side::kProgram);
    Run(program, arguments);
    GiveTurn(Side::kTest);
  });
  Resume();
}

void ScriptedPc::Type(std::string_view keys) {
  console_.value().Script(keys);
  Resume();
}

void ScriptedPc::Wait(platform::Duration duration) {
  console_.value().ScriptPause(duration);
  Resume();
}

void ScriptedPc::Resize(support::Size screen) {
  console_.value().ScriptResize(screen);
  Resume();
}

std::optional<support::Point> ScriptedPc::Find(std::string_view text) const {
  for (int y = 0; y < Console().ShownSize().height; ++y) {
    const auto x = Row(y).find(text);
    if (x != std::string::npos) return support::Point{static_cast<int>(x), y};
  }
  return std::nullopt;
}

void ScriptedPc::Run(const Program& program, platform::Arguments arguments) {
  platform::Drives drives(startDir_.Path(), programDir_.Path(), config_);
  try {
    exitStatus_ = program({config_, clock_, drives, programs_, *console_}, arguments);
  } catch (const ProgramExit& exit) {
    exitStatus_ = exit.status;
  }
}

void ScriptedPc::Resume() {
  // An ended program gives no turn back, so without this the test would wait forever.
  if (exitStatus_) return;
  GiveTurn(Side::kProgram);
  AwaitTurn(Side::kTest);
}

void ScriptedPc::Stop() {
  if (!thread_.joinable()) return;
  cutOff_ = true;
  Resume();
  thread_.join();
}

void ScriptedPc::GiveTurn(Side side) {
  {
    const std::lock_guard lock(mutex_);
    turn_ = side;
  }
  turnChanged_.notify_one();
}

void ScriptedPc::AwaitTurn(Side side) {
  std::unique_lock lock(mutex_);
  turnChanged_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace zarn::harness
