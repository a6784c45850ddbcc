/*
 * Plays the board's side of the dialogue: inquiry, access code, mode, then lines of memory. Answer
 * strips the framing and passes the data to the step that the state calls for, and that step sets
 * the next state if the dialogue goes on.
 */
#include "simulator/board.h"

#include <utility>

#include "support/hex.h"
#include "support/memory.h"

namespace zarn::simulator {
namespace {

using namespace std::string_view_literals;

// A payload is the board's address, a sub-command and its data.
constexpr auto kAddress = "\x20\x24\x00\x00"sv;
// The sv suffix keeps the zero byte; as a plain C string this would be empty.
constexpr auto kInquiry = "\x00"sv;
constexpr auto kText = "\x02"sv;
constexpr auto kPcLineEnd = "\r\n"sv;
constexpr auto kBoardLineEnd = "\n\r"sv;

constexpr char kBoardPresent = '1';
constexpr char kCodeAccepted = '2';
constexpr auto kModeCheck = "01"sv;
constexpr auto kModeRead = "02"sv;
constexpr auto kModeWrite = "03"sv;

// 99 lines of 2 bytes cover the 198 bytes of memory exactly.
constexpr support::Table kLines{.byte = 0, .size = 2, .count = 99};

Frame TextFrame(std::string_view text) {
  return {Command::kBoard, std::string(kAddress).append(kText).append(text).append(kBoardLineEnd)};
}

Frame Reply(char status) { return TextFrame({&status, 1}); }

Frame Acknowledgement() { return TextFrame(""); }

}  // namespace

Frames Board::Answer(const Frame& frame) {
  std::string_view data = frame.payload;
  if (frame.command != Command::kBoard || !data.starts_with(kAddress)) return {};
  data.remove_prefix(kAddress.size());

  // Whatever does not carry the dialogue on ends it, the PC's end frame included.
  const State state = std::exchange(state_, State::kIdle);
  // The inquiry has no text mark or line end, so it is matched before those are demanded. It
  // restarts the dialogue from whatever state the board was in.
  if (data == kInquiry) {
    if (inquiryReply == kBoardPresent) state_ = State::kAwaitingCode;
    return {Reply(inquiryReply)};
  }
  if (!data.starts_with(kText) || !data.ends_with(kPcLineEnd)) return {};
  data.remove_prefix(kText.size());
  data.remove_suffix(kPcLineEnd.size());
  switch (state) {
    case State::kAwaitingCode: return TakeCode(data);
    case State::kAwaitingMode: return TakeMode(data);
    case State::kTakingLines: return TakeLine(data);
    case State::kIdle: break;
  }
  return {};
}

Frames Board::TakeCode(std::string_view code) {
  if (code == accessCode) {
    state_ = State::kAwaitingMode;
    return {Reply(kCodeAccepted)};
  }
  if (refusalReply) return {Reply(*refusalReply)};
  return {};
}

// A read sends 99 lines and one acknowledgement, a check the acknowledgement alone. A write gets
// no reply here; the board then expects the first line.
Frames Board::TakeMode(std::string_view mode) {
  Frames frames;
  if (mode == kModeWrite) {
    state_ = State::kTakingLines;
    nextLine_ = 0;
  }
  if (mode == kModeRead) {
    for (int line = 0; line < kLines.count; ++line) {
      const auto bytes = support::ConstMemory(memory).Sub(kLines[line]).Bytes();
      frames.push_back(TextFrame(support::BytesToHex(bytes)));
    }
  }
  if (mode == kModeRead || mode == kModeCheck) frames.push_back(Acknowledgement());
  return frames;
}

Frames Board::TakeLine(std::string_view line) {
  const auto bytes = support::HexToBytes(line);
  // A malformed line gets no answer and leaves the board idle, with the lines before it already
  // stored.
  if (!bytes || support::Count(*bytes) != kLines.size) return {};
  support::Memory(memory).Sub(kLines[nextLine_++]).CopyFrom(*bytes);
  // The last line is acknowledged twice and the state stays idle, so nextLine_ cannot run past the
  // table; the next write sets it back to 0.
  if (nextLine_ == kLines.count) return {Acknowledgement(), Acknowledgement()};
  state_ = State::kTakingLines;
  return {Acknowledgement()};
}

}  // namespace zarn::simulator
