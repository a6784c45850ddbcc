// A cloning line on a pseudo-terminal, served by a thread of its own.
//
//   Line line({.radio = Radio(RadioKind::kSeries), .faults = {.silentFromAnswer = 5}});
//   ... run a program with ZARN_COM1 set to line.DevicePath() ...
//   EXPECT_EQ(line.Inspect().radio->memory[0x80], 'A');
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "simulator/cable.h"

namespace zarn::simulator {

// On a paced line: ten bits at 9600 baud.
constexpr std::chrono::nanoseconds kByteTime{1'041'667};

class Line {
 public:
  explicit Line(Bench bench);
  ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Empty when the host has no pseudo-terminal to give.
  const std::string& DevicePath() const { return devicePath_; }

  // A frame has taken effect by the time that its echo can be read.
  Bench Inspect() const;
  // A device that has vanished stays gone, as an unplugged adapter's name does; a fresh Line
  // stands for the adapter plugged in again.
  void Change(const std::function<void(Bench&)>& change);

 private:
  using Clock = std::chrono::steady_clock;

  bool OpenTerminal();
  void Serve();
  void NoticeHangUp();
  void Receive();
  void Send();
  void TakeNextPiece();
  void Wait() const;

  std::string devicePath_;
  int master_ = -1;
  int slave_ = -1;     // held open, so that the line outlasts the programs that use it
  int closings_ = -1;  // readable when a program has closed the device
  int stop_ = -1;

  mutable std::mutex mutex_;
  Cable cable_;

  std::string frame_;      // what is left of the frame on its way to the PC
  std::string piece_;      // the bytes that arrive next
  Clock::time_point due_;  // and when they do

  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace zarn::simulator
