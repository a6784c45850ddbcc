#include "clone/radio_dialogue.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "support/hex.h"
#include "support/memory.h"
#include "support/text.h"
#include "transfer/frames.h"

namespace zarn::clone {
namespace {

using transfer::Error;
using transfer::kFrameEnd;
using transfer::kFrameStart;
using transfer::Refusal;
using transfer::Step;

constexpr std::string_view kToRadio = "\xFE\xEE\xEF";
constexpr std::string_view kToPc = "\xFE\xEF\xEE";

constexpr char kIdentifyRequest = '\xE0';
constexpr char kIdentity = '\xE1';
constexpr char kReadRequest = '\xE2';
constexpr char kWriteRequest = '\xE3';
constexpr char kDataBlock = '\xE4';
constexpr char kEnd = '\xE5';

// A request and an identity begin with the model code, two digits to a byte.
constexpr support::Word kModel{0};
constexpr support::Word kVersion{2};
constexpr int kCodeBytes = 4;
constexpr int kFirstControlByte = 0xF0;

Step FinishedIf(bool good) { return good ? Step{.finished = true} : Refusal(); }

char RequestCommand(Job job) {
  if (job == Job::kIdentify) return kIdentifyRequest;
  return job == Job::kRead ? kReadRequest : kWriteRequest;
}

std::string RequestPayload(const ModelCode& code) {
  const std::string digits = code.Text();
  std::vector<std::uint8_t> bytes(kCodeBytes);
  for (int i = 0; i < support::Count(digits); ++i) {
    support::Memory(bytes).SetNibble(i, support::HexDigitValue(digits[i]));
  }
  return {bytes.begin(), bytes.end()};
}

std::optional<Identity> ParseIdentity(std::string_view payload) {
  const std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
  const support::ConstMemory memory(bytes);
  const auto isControl = [](int byte) { return byte >= kFirstControlByte; };
  if (memory.Size() < kCodeBytes || std::ranges::any_of(bytes, isControl)) return std::nullopt;

  const ModelCode code{support::FormatHex(memory.Get(kModel), kCodeDigits),
                       support::FormatHex(memory.Get(kVersion), kCodeDigits)};
  if (!std::ranges::all_of(code.Text(), support::IsDigit)) return std::nullopt;
  return Identity{code, std::string(payload.substr(kCodeBytes))};
}

// The byte that brings the sum of them all to a multiple of 256.
std::uint8_t Checksum(const MemoryBlock& block) {
  return static_cast<std::uint8_t>(-std::accumulate(block.begin(), block.end(), 0));
}

std::string BlockPayload(MemoryBlock block) {
  block.push_back(Checksum(block));
  return support::BytesToHex(block);
}

std::optional<MemoryBlock> ParseBlock(std::string_view payload) {
  std::optional<MemoryBlock> block = support::HexToBytes(payload);
  if (!block || block->empty()) return std::nullopt;
  const std::uint8_t checksum = block->back();
  block->pop_back();
  return checksum == Checksum(*block) && IsWhole(*block) ? block : std::nullopt;
}

}  // namespace

RadioDialogue::RadioDialogue(Options options, BlockTable blocksToSend)
    : options_(std::move(options)), blocksToSend_(std::move(blocksToSend)) {}

Step RadioDialogue::Start() {
  return {.send = support::Repeat(kFrameStart, options_.line.preambleCount) +
                  Send({RequestCommand(options_.job), RequestPayload(options_.modelCode)})};
}

std::optional<Step> RadioDialogue::Take(std::string_view bytes) {
  struct Pattern {
    std::string_view route;
    char command;
    Step (RadioDialogue::*take)(const CloneFrame&);
  };
  // A pattern may stand anywhere in the frame, behind a preamble or noise. The first one wins.
  static constexpr Pattern kPatterns[] = {
      {kToRadio, kIdentifyRequest, &RadioDialogue::TakeRequestEcho},
      {kToPc, kIdentity, &RadioDialogue::TakeIdentity},
      {kToRadio, kReadRequest, &RadioDialogue::TakeRequestEcho},
      {kToRadio, kWriteRequest, &RadioDialogue::TakeWriteEcho},
      {kToRadio, kDataBlock, &RadioDialogue::TakeWriteEcho},
      {kToPc, kDataBlock, &RadioDialogue::TakeBlock},
      {kToRadio, kEnd, &RadioDialogue::TakeEndEcho},
      {kToPc, kEnd, &RadioDialogue::TakeEnd},
  };
  if (bytes.ends_with(kFrameEnd)) bytes.remove_suffix(1);
  for (const Pattern& pattern : kPatterns) {
    const int end = transfer::MatchEnd(bytes, std::string(pattern.route) + pattern.command);
    if (end > 0) return (this->*pattern.take)({pattern.command, std::string(bytes.substr(end))});
  }
  return std::nullopt;
}

Step RadioDialogue::TakeRequestEcho(const CloneFrame& echo) {
  if (echo != lastSent_) return Refusal();
  echoSeen_ = true;
  timeoutError_ = Error::kNoReply;
  answer_.blocks.clear();
  return {};
}

// The radio is silent during a write, so each echo is the cue for the next frame. A frame that
// was damaged on the line goes out once more, though the write has failed.
Step RadioDialogue::TakeWriteEcho(const CloneFrame& echo) {
  Step step{.waitTwoTicks = options_.waitPerBlock};
  if (echo != lastSent_) {
    step.send = Send(lastSent_);
    step.error = Error::kFormat;
  } else if (nextBlock_ < support::Count(blocksToSend_)) {
    step.progress = true;
    step.send = Send({kDataBlock, BlockPayload(blocksToSend_[nextBlock_++])});
  } else {
    step.send = Send({kEnd});
  }
  return step;
}

Step RadioDialogue::TakeEndEcho(const CloneFrame& echo) { return FinishedIf(echo == lastSent_); }

Step RadioDialogue::TakeIdentity(const CloneFrame& frame) {
  const std::optional<Identity> identity = ParseIdentity(frame.payload);
  if (options_.job != Job::kIdentify || !echoSeen_ || !identity) return Refusal();
  answer_.identity = *identity;
  return FinishedIf(identity->code.model == options_.modelCode.model);
}

Step RadioDialogue::TakeBlock(const CloneFrame& frame) {
  std::optional<MemoryBlock> block = ParseBlock(frame.payload);
  const bool full = support::Count(answer_.blocks) == kMostBlocks;
  if (options_.job != Job::kRead || !block || full) return Refusal();
  answer_.blocks.push_back(std::move(*block));
  return {.progress = true};
}

Step RadioDialogue::TakeEnd(const CloneFrame& frame) {
  return FinishedIf(options_.job == Job::kRead && frame.payload.empty());
}

std::string RadioDialogue::Send(CloneFrame frame) {
  lastSent_ = std::move(frame);
  return kFrameStart + std::string(kToRadio) + lastSent_.command + lastSent_.payload + kFrameEnd;
}

}  // namespace zarn::clone
