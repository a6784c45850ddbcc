/*
 * Drives BoardDialogue frame by frame, without a port or a clock, and checks the status and the
 * two reply characters it ends with. The frames fed in include the PC's own, because the dialogue
 * expects to see each frame it sends echoed before the board's answer. Outcome plays one sequence
 * and condenses the result into a string such as "82 1?".
 */
#include "trunkclone/board_dialogue.h"

#include <gmock/gmock.h>

#include "frames.h"

namespace zarn::trunkclone {
namespace {

using Frames = std::vector<std::string>;

const std::string kCode = PcText("70962");
const std::string kLine = PcText("12AB");

// The status, when just these frames come and then nothing, and the two reply characters.
std::string Outcome(Mode mode, const Frames& frames) {
  // Only a write has data to send; its single line is the one that kLine echoes.
  BoardDialogue dialogue({.mode = mode, .accessCode = "70962"},
                         mode == Mode::kWrite ? TrunkDataText{"12AB"} : TrunkDataText{});
  transfer::Step step = dialogue.Start();
  for (const std::string& frame : frames) {
    // Checked before each frame, so an error or an end may come only with the last one.
    EXPECT_FALSE(step.error || step.finished) << "ended early";
    // An empty result means that the frame calls for no action, and an empty step lets the loop go
    // on.
    step = dialogue.Take(frame).value_or(transfer::Step{});
  }
  // When the frames run out with the dialogue still open, the status is the one a timeout would
  // give at that point; 0 stands for a finished dialogue.
  const int status =
      step.finished ? 0 : static_cast<int>(step.error.value_or(dialogue.TimeoutError()));
  return std::to_string(status) + ' ' + dialogue.Replies().inquiry + dialogue.Replies().accessCode;
}

// Silence gives 81 while an echo is awaited and 82 while the board's reply is; a wrong frame gives
// 80. A reply shows as ? until it has come.
TEST(BoardDialogue, GreetingKeepsTheRepliesThatCame) {
  const std::pair<Frames, std::string> cases[] = {
      {{}, "81 ??"},
      {{FromPc(0, "changed")}, "81 ??"},
      {{BoardText("1")}, "80 ??"},
      {{"\xFE\xFE" + kInquiry}, "82 ??"},
      {{kInquiry, kInquiry}, "80 ??"},
      {{kInquiry, BoardText("0")}, "80 0?"},
      {{kInquiry, "\xFE\x55" + BoardText("1")}, "81 1?"},
      {{kInquiry, BoardText("1"), kCode}, "82 1?"},
      {{kInquiry, BoardText("1"), kCode, BoardText("3")}, "80 13"},
      {{kInquiry, BoardText("1"), kCode, BoardText("2")}, "81 12"},
  };
  for (const auto& [frames, outcome] : cases) EXPECT_EQ(Outcome(Mode::kRead, frames), outcome);
}

TEST(BoardDialogue, EverySequenceBehindTheModeHasItsOutcome) {
  using enum Mode;
  // The 1025 lines test a limit exactly: since no error may come early, the first 1024 must be
  // accepted and the next one refused.
  const struct {
    const char* name;
    Mode mode;
    Frames frames;
    std::string status;
  } cases[] = {
      {"good", kCheckCode, {kAck, kEnd}, "0"},
      {"no acknowledgement", kCheckCode, {}, "82"},
      {"a line", kCheckCode, {BoardText("12AB")}, "80"},
      {"end not echoed", kCheckCode, {kAck}, "81"},

      {"good", kRead, {BoardText("12AB"), kAck, kEnd}, "0"},
      {"stops midway", kRead, {BoardText("12AB")}, "82"},
      {"short line", kRead, {BoardText("12A")}, "80"},
      {"long line", kRead, {BoardText("12ABC")}, "80"},
      {"damaged line", kRead, {BoardText("12\nB")}, "80"},
      {"lines without end", kRead, Frames(1025, BoardText("12AB")), "80"},

      {"good", kWrite, {kLine, kAck, kAck, kEnd}, "0"},
      {"line not echoed", kWrite, {}, "81"},
      {"acknowledged before the echo", kWrite, {kAck}, "80"},
      {"line not acknowledged", kWrite, {kLine}, "82"},
      {"line refused", kWrite, {kLine, BoardText("0")}, "80"},
      {"no final acknowledgement", kWrite, {kLine, kAck}, "82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ModeText(c.mode) + ": " + c.name);
    // Each case starts behind a good greeting and the echo of the mode, which is why the replies
    // are 12 in all of them.
    Frames frames{kInquiry, BoardText("1"), kCode, BoardText("2"), PcText(ModeText(c.mode))};
    frames.insert(frames.end(), c.frames.begin(), c.frames.end());
    EXPECT_EQ(Outcome(c.mode, frames), c.status + " 12");
  }
}

}  // namespace
}  // namespace zarn::trunkclone
