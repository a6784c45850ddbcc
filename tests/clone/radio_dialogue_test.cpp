#include "clone/radio_dialogue.h"

#include <gmock/gmock.h>

#include "frames.h"

namespace zarn::clone {
namespace {

const std::string kCode = "\x17\x05\x02\x10";
const std::string kIdentifyEcho = FromPc('\xE0', kCode);
const std::string kReadEcho = FromPc('\xE2', kCode);
const std::string kWriteEcho = FromPc('\xE3', kCode);
const std::string kOwnBlock = FromPc('\xE4', "001002AB0142");
const std::string kOwnEnd = FromPc('\xE5');
const std::string kIdentity = FromRadio('\xE1', kCode + "text");
const std::string kBlock = FromRadio('\xE4', "001002AB0142");
const std::string kEnd = FromRadio('\xE5');

RadioDialogue Started(Job job) {
  BlockTable blocks;
  if (job == Job::kWrite) blocks.push_back({0x00, 0x10, 0x02, 0xAB, 0x01});
  RadioDialogue dialogue({.job = job, .modelCode = {"1705", "0210"}}, blocks);
  dialogue.Start();
  return dialogue;
}

// 0 or the error number, when just these frames come and then nothing.
int Outcome(Job job, const std::vector<std::string>& frames) {
  RadioDialogue dialogue = Started(job);
  for (const std::string& frame : frames) {
    const transfer::Step step = dialogue.Take(frame).value_or(transfer::Step{});
    if (!step.error && !step.finished) continue;
    EXPECT_EQ(&frame, &frames.back()) << "ended early";
    return step.error ? static_cast<int>(*step.error) : 0;
  }
  return static_cast<int>(dialogue.TimeoutError());
}

TEST(RadioDialogue, EverySequenceOfFramesHasItsOutcome) {
  using enum Job;
  const struct {
    const char* name;
    Job job;
    std::vector<std::string> frames;
    int outcome;
  } cases[] = {
      {"good", kIdentify, {kIdentifyEcho, kIdentity}, 0},
      {"behind noise", kIdentify, {"\xFE\xFE" + kIdentifyEcho, "\xFE\x55" + kIdentity}, 0},
      {"no echo", kIdentify, {}, 81},
      {"foreign frame", kIdentify, {FromPc('\xE8', kCode)}, 81},
      {"no reply", kIdentify, {kIdentifyEcho}, 82},
      {"changed echo", kIdentify, {FromPc('\xE0', "\x17\x05\x02\x11")}, 80},
      {"before the echo", kIdentify, {kIdentity}, 80},
      {"other model", kIdentify, {kIdentifyEcho, FromRadio('\xE1', "\x13\x27\x02\x10")}, 80},
      {"no digit", kIdentify, {kIdentifyEcho, FromRadio('\xE1', "\x17\x05\x02\x1A")}, 80},
      {"short", kIdentify, {kIdentifyEcho, FromRadio('\xE1', "\x17\x05\x02")}, 80},
      {"F0 in the text", kIdentify, {kIdentifyEcho, FromRadio('\xE1', kCode + "\xF0")}, 80},
      {"a block", kIdentify, {kIdentifyEcho, kBlock}, 80},

      {"good", kRead, {kReadEcho, kBlock, FromRadio('\xE4', "001002ab0142"), kEnd}, 0},
      {"stops midway", kRead, {kReadEcho, kBlock}, 82},
      {"an identity", kRead, {kReadEcho, kIdentity}, 80},
      {"bad checksum", kRead, {kReadEcho, FromRadio('\xE4', "001002AB0143")}, 80},
      {"wrong count", kRead, {kReadEcho, FromRadio('\xE4', "001003AB0141")}, 80},
      {"odd length", kRead, {kReadEcho, FromRadio('\xE4', "001002AB014")}, 80},
      {"not hexadecimal", kRead, {kReadEcho, FromRadio('\xE4', "G01002AB0142")}, 80},
      {"empty block", kRead, {kReadEcho, FromRadio('\xE4')}, 80},
      {"end with payload", kRead, {kReadEcho, FromRadio('\xE5', "0")}, 80},

      {"good", kWrite, {kWriteEcho, kOwnBlock, kOwnEnd}, 0},
      {"block not echoed", kWrite, {kWriteEcho}, 81},
      {"end not echoed", kWrite, {kWriteEcho, kOwnBlock}, 81},
      {"changed echo", kWrite, {kWriteEcho, FromPc('\xE4', "001002AB0043")}, 80},
      {"end too early", kWrite, {kWriteEcho, kOwnEnd}, 80},
      {"radio's block", kWrite, {kWriteEcho, kBlock}, 80},
      {"radio's end", kWrite, {kWriteEcho, kOwnBlock, kEnd}, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.job) + std::string(": ") + c.name);
    EXPECT_EQ(Outcome(c.job, c.frames), c.outcome);
  }
}

TEST(RadioDialogue, FrameWithAChangedEchoGoesOutOnceMore) {
  RadioDialogue dialogue = Started(Job::kWrite);
  dialogue.Take(kWriteEcho);
  EXPECT_EQ(dialogue.Take(FromPc('\xE4', "00"))->send, kOwnBlock);
}

TEST(RadioDialogue, BlocksFromBeforeTheEchoAreForgotten) {
  RadioDialogue dialogue = Started(Job::kRead);
  dialogue.Take(kBlock);
  dialogue.Take(kReadEcho);
  EXPECT_THAT(dialogue.Answer().blocks, testing::IsEmpty());
}

TEST(RadioDialogue, ReadHoldsAtMost8192Blocks) {
  std::vector<std::string> frames(1 + 8192 + 1, kBlock);
  frames.front() = kReadEcho;
  EXPECT_EQ(Outcome(Job::kRead, frames), 80);
  frames.back() = kEnd;
  EXPECT_EQ(Outcome(Job::kRead, frames), 0);
}

}  // namespace
}  // namespace zarn::clone
