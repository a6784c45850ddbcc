#include "trunkclone/board_dialogue.h"

#include <utility>

#include "support/arithmetic.h"
#include "support/text.h"
#include "transfer/frames.h"

namespace zarn::trunkclone {
namespace {

using namespace std::string_view_literals;
using transfer::Error;
using transfer::kFrameEnd;
using transfer::kFrameStart;
using transfer::Refusal;
using transfer::Step;

constexpr auto kTrunkHeader = "\xFE\xEE\xEF\xE8\x20\x24\x00\x00"sv;
constexpr auto kTrunkReplyHeader = "\xFE\xEF\xEE\xE8\x20\x24\x00\x00"sv;

constexpr char kInquiry = 0x00;
constexpr char kEnd = 0x01;
constexpr char kText = 0x02;

// The board's payloads, FD included. Their text begins in the second byte.
//   reply       any | character | ... | FD
//   data line   any | four digits | any | any | FD
constexpr auto kTrunkAck = "\x02\n\r\xFD"sv;
constexpr int kTextStart = 1;
constexpr int kDataLineBytes = 8;
constexpr char kBoardPresent = '1';
constexpr char kCodeAccepted = '2';

constexpr int kMostLines = 1024;  // ten times what a board holds
constexpr int kAbortFrames = 8;

std::string TrunkFrame(char subCommand, const std::string& data = {}) {
  return std::string(kTrunkHeader) + subCommand + data + kFrameEnd;
}

std::string TextFrame(const std::string& text) { return TrunkFrame(kText, text + "\r\n"); }

// Keeps the reply's character, if it has one, and tells whether it is the one hoped for.
bool TakeReply(std::string_view payload, char& kept, char expected) {
  if (support::Count(payload) > kTextStart) kept = payload[kTextStart];
  return kept == expected;
}

}  // namespace

BoardDialogue::BoardDialogue(Options options, TrunkDataText linesToSend)
    : options_(std::move(options)), linesToSend_(std::move(linesToSend)) {}

Step BoardDialogue::Start() {
  const int prefixBytes = options_.line.preambleCount + 1;
  if (prefixBytes < 0) return {.error = Error::kBadPreamble};
  lastSent_ = TrunkFrame(kInquiry);
  return {.send = support::Repeat(kFrameStart, prefixBytes) + lastSent_};
}

std::optional<Step> BoardDialogue::Take(std::string_view frame) {
  if (support::Contains(frame, lastSent_)) return TakeEcho();
  const int headerEnd = transfer::MatchEnd(frame, kTrunkReplyHeader);
  if (headerEnd == 0) return std::nullopt;
  return TakePayload(frame.substr(headerEnd));
}

Error BoardDialogue::TimeoutError() const {
  switch (state_) {
    case DialogueState::kInquiryEcho:
    case DialogueState::kCodeEcho:
    case DialogueState::kModeEcho:
    case DialogueState::kLineEcho:
    case DialogueState::kEndEcho: return Error::kNoEcho;
    default: return Error::kNoReply;
  }
}

std::string BoardDialogue::AbortBurst() const {
  std::string burst = support::Repeat(kFrameStart, options_.line.preambleCount);
  for (int i = 0; i < kAbortFrames; ++i) burst += kFrameStart + TrunkFrame(kEnd);
  return burst;
}

Step BoardDialogue::TakeEcho() {
  switch (state_) {
    case DialogueState::kInquiryEcho: return Await(DialogueState::kInquiryReply);
    case DialogueState::kCodeEcho: return Await(DialogueState::kCodeReply);
    case DialogueState::kModeEcho: return BeginMode();
    case DialogueState::kLineEcho: return Await(DialogueState::kLineAck);
    case DialogueState::kEndEcho: return {.finished = true};
    default: return Refusal();
  }
}

Step BoardDialogue::TakePayload(std::string_view payload) {
  switch (state_) {
    case DialogueState::kInquiryReply:
      if (!TakeReply(payload, replies_.inquiry, kBoardPresent)) return Refusal();
      return Send(TextFrame(options_.accessCode), DialogueState::kCodeEcho);
    case DialogueState::kCodeReply:
      if (!TakeReply(payload, replies_.accessCode, kCodeAccepted)) return Refusal();
      return Send(TextFrame(ModeText(options_.mode)), DialogueState::kModeEcho);
    case DialogueState::kLineAck: return payload == kTrunkAck ? SendNextLine() : Refusal();
    case DialogueState::kBoardLines:
      return payload == kTrunkAck ? SendEnd() : TakeBoardLine(payload);
    case DialogueState::kFinalAck: return payload == kTrunkAck ? SendEnd() : Refusal();
    default: return Refusal();
  }
}

// The protocol has no checksum, so a character that is no digit is the only sign of damage.
Step BoardDialogue::TakeBoardLine(std::string_view payload) {
  if (support::Count(payload) != kDataLineBytes) return Refusal();
  const std::string_view line = payload.substr(kTextStart, kDataLineDigits);
  if (!IsDataLine(line) || support::Count(linesRead_) == kMostLines) return Refusal();
  linesRead_.emplace_back(line);
  return {.progress = true};
}

Step BoardDialogue::BeginMode() {
  if (options_.mode == Mode::kRead) return Await(DialogueState::kBoardLines);
  // A check of the code has no lines either.
  if (linesToSend_.empty()) return Await(DialogueState::kFinalAck);
  // The board does not acknowledge the mode, so it is given time to get ready instead.
  Step step = SendNextLine();
  step.waitTwoTicks = true;
  return step;
}

Step BoardDialogue::SendNextLine() {
  if (nextLine_ == support::Count(linesToSend_)) return Await(DialogueState::kFinalAck);
  Step step = Send(TextFrame(linesToSend_[nextLine_++]), DialogueState::kLineEcho);
  step.progress = true;
  return step;
}

Step BoardDialogue::SendEnd() { return Send(TrunkFrame(kEnd), DialogueState::kEndEcho); }

Step BoardDialogue::Send(std::string frame, DialogueState next) {
  lastSent_ = std::move(frame);
  state_ = next;
  return {.send = kFrameStart + lastSent_};
}

Step BoardDialogue::Await(DialogueState next) {
  state_ = next;
  return {};
}

}  // namespace zarn::trunkclone
