/*
 * Checks the two lowest steps of a transfer: opening the serial line in a known state, and cutting
 * whole frames out of the bytes that arrive. The scripted PC records what is done to the port and
 * runs on its own clock, so events and waiting times can be compared exactly.
 */
#include <gmock/gmock.h>

#include "harness/scripted_transfer_pc.h"
#include "transfer/cloning_line.h"
#include "transfer/frames.h"

namespace zarn::transfer {
namespace {

using namespace std::chrono_literals;
using platform::kTick;
using platform::PortError;
using ::testing::ElementsAre;

// A frame runs from its leading FE bytes, which are kept, to the next FD. An FD with no FE before
// it yields nothing. The frame \"one\" arrives in two pieces and comes out whole, and the
// unfinished \"thr\" stays behind.
TEST(FrameCutter, JoinsPiecesAndDropsWhatLiesBetweenFrames) {
  FrameCutter cutter;
  cutter.Append("x\xFDy");
  EXPECT_EQ(cutter.Cut(), std::nullopt);
  cutter.Append("z\xFE\xFEon");
  EXPECT_EQ(cutter.Cut(), std::nullopt);
  cutter.Append("e\xFD-\xFEtwo\xFD\xFEthr");
  EXPECT_EQ(cutter.Cut(), "\xFE\xFEone\xFD");
  EXPECT_EQ(cutter.Cut(), "\xFEtwo\xFD");
  EXPECT_EQ(cutter.Cut(), std::nullopt);
}

TEST(OpenLine, OpensTwiceDropsDtrAndLetsTheLineSettle) {
  harness::ScriptedTransferPc machine;
  // These bytes arrive after one tick, within the two ticks that OpenLine waits, so they must be
  // gone when the caller first receives.
  machine.line.Arrive("stale", kTick);
  const auto port = OpenLine(machine.Pc(), {.portSetting = "2:1200,E,7,2", .portBase = 0x2F8});

  ASSERT_TRUE(port);
  EXPECT_THAT(machine.line.events,
              ElementsAre("open 2:9600,E,7,2", "close", "open 2:1200,E,7,2", "DTR off"));
  EXPECT_EQ(machine.clock.ReadBiosTicks(), machine.began / kTick + 2);
  EXPECT_EQ(*(*port)->Receive(machine.clock.Now() + 1s), "");
}

// 0x378 is the usual address of a parallel port, where switching DTR would write to the wrong
// device. The line is still opened.
TEST(OpenLine, LeavesDtrAloneAtAnAddressThatIsNoSerialPort) {
  harness::ScriptedTransferPc machine;
  EXPECT_TRUE(OpenLine(machine.Pc(), {.portSetting = "1:9600,N,8,1", .portBase = 0x378}));
  EXPECT_THAT(machine.line.events, testing::Not(testing::Contains("DTR off")));
}

// The first two cases have a sound setting and a port that fails, which gives 68. In the other
// four the setting itself is at fault, by its speed, its parity or its missing fields, which gives
// 64.
TEST(OpenLine, NamesTheCauseOfAFailure) {
  const struct {
    std::string setting;
    platform::PortFailure failure;
    int number;
  } cases[] = {
      {"1:9600,N,8,1", PortError::kNoSuchPort, 68},
      {"1:9600,N,8,1", PortError::kInUse, 68},
      {"1:9601,N,8,1", PortError::kBadSetting, 64},
      {"1:9600,X,8,1", {}, 64},
      {"1:9600", {}, 64},
      {"", {}, 64},
  };
  for (const auto& c : cases) {
    harness::ScriptedTransferPc machine;
    machine.line.openFailure = c.failure;
    const auto port = OpenLine(machine.Pc(), {.portSetting = c.setting});
    ASSERT_FALSE(port) << c.setting;
    EXPECT_EQ(static_cast<int>(port.Error()), c.number) << c.setting;
  }
}

}  // namespace
}  // namespace zarn::transfer
