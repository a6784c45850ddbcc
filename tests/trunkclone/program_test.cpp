/*
 * Runs the whole transfer program on a scripted PC and checks what a caller can observe: the
 * frames sent, the port events, the files left behind, the screen and the time taken. A job that
 * succeeds leaves no status file of its own, while a failed one leaves a line such as "821210".
 * The scripted replies hold only the board's side of the dialogue.
 */
#include "trunkclone/program.h"

#include <gmock/gmock.h>

#include "frames.h"
#include "harness/scripted_transfer_pc.h"
#include "support/text.h"

namespace zarn::trunkclone {
namespace {

using namespace std::chrono_literals;
using platform::kTick;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Machine : harness::ScriptedTransferPc {
  void Run(const std::string& commandLine) {
    // The exit code is 0 even for a failed job, so callers have to look at the status file.
    EXPECT_EQ(TrunkTransferMain(Pc(), support::Split(commandLine, ' ')), 0);
  }
  std::string Status() const { return directory.Read("kvtr2.$$$"); }
};

TEST(TrunkTransfer, ArgumentsThatAllowNoJobGiveTheBannerAndStatus80) {
  // The cases lack a usable access code, a known job or a data file, or ask for the usage text.
  // None may touch the port, so both reply characters stay ?.
  for (const char* commandLine : {"", "B.ST2 /J02", "B.ST2 /J02 /A0", "B.ST2 /J02 /AX1234",
                                  "B.ST2 /J04 /A70962", "/J03 /A70962", "/J01 /A70962 /? /SS"}) {
    SCOPED_TRACE(commandLine);
    Machine machine;
    machine.Run(commandLine);
    EXPECT_EQ(machine.Status(), "80??10\r\n");
    EXPECT_THAT(machine.console.output,
                testing::StartsWith("ZARN OU-245 cloning software Revision 1.0\r\n"));
    EXPECT_THAT(machine.line.events, IsEmpty());
  }
  // Options also work with a hyphen and in lower case, and -s suppresses the banner.
  Machine silent;
  silent.Run("-s -iStatus.txt");
  EXPECT_EQ(silent.directory.Read("STATUS.TXT"), "80??10\r\n");
  EXPECT_EQ(silent.console.output, "");
}

TEST(TrunkTransfer, CheckOfTheCodeLeavesNoFile) {
  Machine machine;
  machine.line.replies = {BoardText("1"), BoardText("2"), kAck};
  // Job and code are cut to length: /J019 runs job 01, and 1234x9 is sent as 1234X. Unknown
  // options are ignored, and the ten preamble bytes of /B10 precede the first frame only.
  machine.Run("/J019 /A1234x9 /B10 /C2:4800,N,8,1 /P&H2F8 /Unknown");
  EXPECT_THAT(machine.line.sent,
              ElementsAre(std::string(10, '\xFE') + kInquiry, PcText("1234X"), PcText("01"), kEnd));
  EXPECT_THAT(machine.line.events,
              ElementsAre("open 2:9600,N,8,1", "close", "open 2:4800,N,8,1", "DTR off", "close"));
  EXPECT_THAT(machine.directory.Names(), IsEmpty());
}

TEST(TrunkTransfer, ReadSavesTheLinesAndTwoEmptyOnes) {
  Machine machine;
  machine.line.replies = {BoardText("1"), BoardText("2"),
                          BoardText("12AB") + BoardText("00ff") + kAck};
  // Escape is pressed from the very start, yet the read must run to its end.
  machine.console.escapeAt = machine.began;
  machine.Run("B.ST2 /IB.ST2 /J02 /A70962");
  // The two empty lines at the end are what FinishRead needs to accept the file as complete. The
  // status option names the same file, which holds the data after a success.
  EXPECT_EQ(machine.directory.Read("B.ST2"), "12AB\r\n00ff\r\n\r\n\r\n");
  EXPECT_EQ(machine.console.output, "oo");
}

TEST(TrunkTransfer, ArgumentIsSplitAtSemicolonsThoughItHoldsASlash) {
  Machine machine;
  machine.line.replies = {BoardText("1"), BoardText("2"), BoardText("12AB") + kAck};
  EXPECT_EQ(
      TrunkTransferMain(machine.Pc(), std::vector<std::string>{"B.STT;/IS.TXT;/J02;/A70962;/S"}),
      0);
  EXPECT_EQ(machine.directory.Read("B.STT"), "12AB\r\n\r\n\r\n");
  EXPECT_THAT(machine.directory.Names(), ElementsAre("B.STT"));
  EXPECT_EQ(machine.console.output, "");
}

TEST(TrunkTransfer, WriteWaitsOnlyBeforeItsFirstLine) {
  Machine machine;
  machine.directory.Write("B.ST2", "12AB\r\n\r\n00ff\n\n");
  // The board says nothing after the mode, acknowledges the first line, and answers the second
  // with two acknowledgements, one for the line and one for the whole transfer.
  machine.line.replies = {BoardText("1"), BoardText("2"), "", kAck, kAck + kAck};
  machine.Run("B.ST2 /J03 /A70962 /S");
  EXPECT_THAT(machine.line.sent, ElementsAre(kInquiry, PcText("70962"), PcText("03"),
                                             PcText("12AB"), PcText("00ff"), kEnd));
  // The clock has moved on by four ticks in all; a wait before the second line too would raise the
  // count.
  EXPECT_EQ(machine.clock.ReadBiosTicks() - machine.began / kTick, 4);
  EXPECT_THAT(machine.directory.Names(), ElementsAre("B.ST2"));
  EXPECT_EQ(machine.console.output, "");
}

TEST(TrunkTransfer, BadOrMissingFileIsRefusedBeforeThePortIsOpened) {
  Machine machine;
  machine.Run("B.ST2 /J03 /A70962");
  EXPECT_EQ(machine.Status(), "53??10\r\n");
  // The last file is six bytes longer than 8 MiB and is refused for its size, as its lines are
  // otherwise one good line and empty ones.
  const std::string files[] = {"0000\r\n12ABC\r\n", "0000\r\n12A\r\n", "0000\r\n12AG\r\n",
                               "0000\r\n" + std::string(8 << 20, '\n')};
  for (const std::string& file : files) {
    machine.directory.Write("B.ST2", file);
    // Emptied so that a status left by the run before cannot pass for this one's.
    machine.directory.Write("kvtr2.$$$", "");
    machine.Run("B.ST2 /J03 /A70962");
    EXPECT_EQ(machine.Status(), "80??10\r\n") << file.substr(0, 12);
  }
  // The events of all runs add up, so one check at the end covers them.
  EXPECT_THAT(machine.line.events, IsEmpty());
}

TEST(TrunkTransfer, FaultIsFollowedByEightEndFramesAndAPause) {
  Machine machine;
  machine.directory.Write("B.ST2", "kept");
  // The acknowledgement is the reply to a later send than the line, so the dialogue times out
  // waiting for it.
  machine.line.replies = {BoardText("1"), BoardText("2"), BoardText("12AB"), kAck};
  machine.Run("B.ST2 /J02 /A70962 /B3");

  std::string burst = "\xFE\xFE\xFE";
  for (int i = 0; i < 8; ++i) burst += kEnd;
  EXPECT_EQ(machine.line.sent.back(), burst);
  // Counted from the start rounded down to a tick: two ticks, 2 s until the timeout, and 2 s of
  // pause after the burst.
  EXPECT_EQ(machine.clock.Now(), (machine.began / kTick + 2) * kTick + 2s + 2s);
  EXPECT_EQ(machine.Status(), "821210\r\n");
  EXPECT_EQ(machine.directory.Read("B.ST2"), "kept");
}

// Keeps the program waiting for a while at every "o".
class HeldTerminal : public harness::ScriptedLineConsole {
 public:
  explicit HeldTerminal(harness::ScriptedClock& clock)
      : ScriptedLineConsole(clock), clock_(clock) {}
  // Moves the program's own clock, so it must be the clock given to the machine. The 2.5 s exceed
  // the 2 s that the dialogue waits.
  void Write(std::string_view text) override {
    clock_.Sleep(2500ms);
    ScriptedLineConsole::Write(text);
  }

 private:
  harness::ScriptedClock& clock_;
};

// The acknowledgement behind the first line has come in time, but is only taken once the time is
// out: the end frame that answers it still goes out, and then the dialogue ends.
TEST(TrunkTransfer, PassThatFindsTheTimeOutIsTheLastThoughItTakesAFrame) {
  Machine machine;
  HeldTerminal terminal(machine.clock);
  machine.directory.Write("B.ST2", "kept");
  machine.line.replies = {BoardText("1"), BoardText("2"), BoardText("12AB") + kAck};
  EXPECT_EQ(TrunkTransferMain({machine.clock, machine.drives, machine.line, terminal},
                              support::Split("B.ST2 /J02 /A70962", ' ')),
            0);

  std::string burst;
  for (int i = 0; i < 8; ++i) burst += kEnd;
  // The single kEnd answers the late acknowledgement; the burst follows because the time is out
  // all the same. Without /B it has no preamble.
  EXPECT_THAT(machine.line.sent, ElementsAre(kInquiry, PcText("70962"), PcText("02"), kEnd, burst));
  EXPECT_EQ(machine.Status(), "821210\r\n");
  EXPECT_EQ(machine.directory.Read("B.ST2"), "kept");
  EXPECT_EQ(terminal.output, "o");
  EXPECT_EQ(machine.clock.Now(), (machine.began / kTick + 2) * kTick + 2500ms + 2s);
}

TEST(TrunkTransfer, PreambleBelowMinusOneCannotBeSent) {
  Machine machine;
  machine.Run("/J01 /A70962 /B-2");
  // No reply was received, so both characters are still ?.
  EXPECT_EQ(machine.Status(), "05??10\r\n");
}

}  // namespace
}  // namespace zarn::trunkclone
