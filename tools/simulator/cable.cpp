/*
 * Collects the PC's bytes into frames and queues what comes back: first the echo of a frame, then
 * the answers of the radio and the board, in that order. ToPc hands the queue out one frame per
 * call. Injected faults are keyed to running frame numbers, which Change sets back to 0, so a
 * fault set through it refers to the frames that follow.
 */
#include "simulator/cable.h"

#include <utility>

namespace zarn::simulator {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the length: the first byte is zero, where a plain C string would end.
constexpr auto kNoise = "\x00\x55\xFD\xAA\xFE\xFE\x01\x02\x03\xFD\x7F"sv;

bool Reached(int count, std::optional<int> limit) { return limit && count >= *limit; }

// The substitute is a hexadecimal digit, so that a block fails on its checksum alone.
std::string WithLastByteChanged(std::string frame) {
  if (frame.size() < 2) return frame;
  char& last = frame[frame.size() - 2];
  last = last == '0' ? '1' : '0';
  return frame;
}

}  // namespace

Bench& Cable::Change() {
  echoes_ = answers_ = frames_ = 0;
  vanished_ = false;
  return bench_;
}

void Cable::FromPc(std::string_view bytes) {
  for (const char byte : bytes) {
    unfinished_ += byte;
    if (byte == kFrameEnd) Hear(std::exchange(unfinished_, {}));
  }
}

std::optional<std::string> Cable::ToPc() {
  // Copied, not moved, so that an endless answer is still there for the next call; waiting frames
  // go before it.
  std::optional<std::string> frame = repeated_;
  if (!waiting_.empty()) {
    frame = std::move(waiting_.front());
    waiting_.pop_front();
  }
  if (!frame) return std::nullopt;
  vanished_ = vanished_ || frames_++ == bench_.faults.vanishAtFrame;
  if (vanished_) return std::nullopt;
  if (bench_.faults.noise) frame->insert(0, kNoise);
  bench_.bytesCarried += support::Count(*frame);
  return frame;
}

void Cable::HangUp() {
  unfinished_.clear();
  waiting_.clear();
  repeated_.reset();
}

void Cable::Hear(const std::string& bytes) {
  bench_.heard.push_back(bytes);
  repeated_.reset();
  const int echo = echoes_++;
  if (Reached(echo, bench_.faults.deadFromEcho)) return;
  waiting_.push_back(echo == bench_.faults.changedEcho ? WithLastByteChanged(bytes) : bytes);

  // The frame is decoded as it was sent, so a changed echo does not alter what the devices hear.
  const auto frame = DecodeFromPc(bytes);
  if (!frame) return;
  if (bench_.radio) Say(bench_.radio->Answer(*frame));
  if (bench_.board) Say(bench_.board->Answer(*frame));
}

void Cable::Say(const Frames& answers) {
  const Faults& faults = bench_.faults;
  for (const Frame& frame : answers) {
    const int answer = answers_++;
    if (Reached(answer, faults.silentFromAnswer)) return;
    const std::string bytes = EncodeForPc(frame);
    if (answer == faults.endlessAnswer) {
      repeated_ = bytes;
      return;
    }
    waiting_.push_back(answer == faults.badChecksumInAnswer ? WithLastByteChanged(bytes) : bytes);
  }
}

}  // namespace zarn::simulator
