#include "clone/program.h"

#include <gmock/gmock.h>

#include "frames.h"
#include "harness/scripted_transfer_pc.h"
#include "support/text.h"

namespace zarn::clone {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using platform::Duration;
using platform::kTick;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

const std::string kCode = "\x17\x05\x02\0"s;
const std::string kBlock = FromRadio('\xE4', "001002AB0142");
const std::string kEnd = FromRadio('\xE5');
const std::string kImage = "17050200\r\n001002AB01\r\n";

struct Machine : harness::ScriptedTransferPc {
  // Gives what the job leaves in the exchange file.
  std::string Run(const std::string& options, const std::string& contents = {},
                  const Release& release = kVer18A) {
    directory.Write("JOB.ZCT", contents);
    EXPECT_EQ(CloneTransferMain(Pc(), support::Split("JOB.ZCT " + options, ' '), release), 0);
    return directory.Read("JOB.ZCT");
  }
};

TEST(CloneTransfer, BannerNamesTheReleaseAndTouchesNoFile) {
  const std::string title = "ZARN ZCF-3(Zarn Cloning Format-3) cloning software Ver ";
  Machine machine;
  EXPECT_EQ(machine.Run("/S /JT /?", "kept"), "kept");
  EXPECT_THAT(machine.console.output,
              StartsWith(title + "1.8A\r\n   $Header: clone/program.cpp 1.18A "));
  machine.console.output.clear();
  machine.Run("/?", "", kVer18);
  EXPECT_THAT(machine.console.output,
              StartsWith(title + "1.8\r\n   $Header: clone/program.cpp 1.18 "));
}

TEST(CloneTransfer, TimingAndUnknownJobsNeedNoPort) {
  Machine machine;
  EXPECT_EQ(machine.Run("/S /JT /T12"), " 9999\r\n");
  EXPECT_EQ(machine.Run("/S /JX", "kept"), "kept");
  EXPECT_THAT(machine.line.events, IsEmpty());
}

TEST(CloneTransfer, ArgumentIsSplitAtSemicolonsThoughItHoldsASlash) {
  Machine machine;
  EXPECT_EQ(CloneTransferMain(machine.Pc(), std::vector<std::string>{"X.ZCT;/JT;/S"}, kVer18A), 0);
  EXPECT_EQ(machine.directory.Read("X.ZCT"), " 9999\r\n");
  EXPECT_EQ(machine.console.output, "");
}

TEST(CloneTransfer, IdentifyKeepsEveryByteOfTheRadiosText) {
  Machine machine;
  machine.line.replies = {FromRadio('\xE1', "\x17\x05\x02\x10Van\n\0\x1A\xEF"s)};
  EXPECT_EQ(machine.Run("/JI1705,0000 /S /B2"), "17050210\r\n#Van\n\0\x1A\xEF\r\n"s);
  EXPECT_THAT(machine.line.sent, ElementsAre("\xFE\xFE\xFE\xFE\xEE\xEF\xE0\x17\x05\0\0\xFD"s));
}

TEST(CloneTransfer, ReadSavesTheBlocksInTheOrderInWhichTheyCame) {
  Machine machine;
  machine.line.replies = {FromRadio('\xE4', "1f0001ffe1") + kBlock + kEnd};
  EXPECT_EQ(machine.Run("/JR1705,200 /S"),
            "17050200\r\n#                \r\n1F0001FF\r\n001002AB01\r\n");
  EXPECT_THAT(machine.line.sent, ElementsAre(FromPc('\xE2', kCode)));
  EXPECT_EQ(machine.console.output, "");
}

TEST(CloneTransfer, WriteSendsEachLineWithItsChecksum) {
  const std::string image = "#first\r\n17050200\r\n1f0001ff\n#between\r\n\r\n001002AB01";
  Machine machine;
  EXPECT_EQ(machine.Run("/JW1705,200 /S /B1", image), image);
  EXPECT_THAT(
      machine.line.sent,
      ElementsAre("\xFE" + FromPc('\xE3', kCode), FromPc('\xE4', "1F0001FFE1"),
                  FromPc('\xE4', "00000000"), FromPc('\xE4', "001002AB0142"), FromPc('\xE5')));
}

TEST(CloneTransfer, WriteWaitsTwoTicksBeforeEachFrameUnlessToldNotTo) {
  for (const auto& [fields, ticks] : {std::pair{"", 6}, {",,,,0", 2}}) {
    Machine machine;
    machine.Run("/S /JW1705,200"s + fields, kImage);
    EXPECT_EQ(machine.clock.ReadBiosTicks() - machine.began / kTick, ticks);
  }
}

TEST(CloneTransfer, BadImageIsRefusedBeforeThePortIsOpened) {
  const std::string images[] = {
      "17050210\r\n",
      "001002AB01\r\n",
      kImage + "001002AB0",
      kImage + "001002AB010",
      kImage + "001002AB0101",
      kImage + "0G1002AB01",
      kImage + "001002ABO1",
      kImage + "0010",
      "17050200" + std::string(1 + 8193, '\n'),
      kImage + "#" + std::string(8 << 20, 'x'),
  };
  for (const std::string& image : images) {
    Machine machine;
    EXPECT_EQ(machine.Run("/JW1705,200 /S", image), "*078\r\nIllegal format file\r\n")
        << image.substr(0, 40);
    EXPECT_THAT(machine.line.events, IsEmpty());
  }
}

TEST(CloneTransfer, WriteTakesFromNoBlockTo8192) {
  const std::string eightMiB = kImage + "#" + std::string((8 << 20) - kImage.size() - 1, 'x');
  for (const auto& [image, blocks] : {std::pair{"#only a comment\r\n"s, 0},
                                      {"17050200" + std::string(1 + 8192, '\n'), 8192},
                                      {eightMiB, 1}}) {
    Machine machine;
    EXPECT_EQ(machine.Run("/JW1705,200 /S", image), image);
    EXPECT_THAT(machine.line.sent, SizeIs(blocks + 2));
  }
}

TEST(CloneTransfer, MissingImageIsReportedInItsPlace) {
  Machine machine;
  EXPECT_EQ(CloneTransferMain(machine.Pc(), support::Split("NONE.ZCT /S", ' '), kVer18A), 0);
  EXPECT_EQ(machine.directory.Read("NONE.ZCT"), "*053\r\nFile not found\r\n");
}

TEST(CloneTransfer, StatusLineCountsBlocksAndStartsAgainWhenFull) {
  Machine reading;
  reading.console.size = {13, 25};
  reading.line.replies = {kBlock + kBlock + kBlock + kBlock + kEnd};
  reading.Run("/JR1705,200");
  EXPECT_EQ(reading.console.output,
            "<0,24>Receiving o  <0,24>Receiving oo <0,24>Receiving    <0,24>Receiving o  "
            "<0,24>Saving ...   <0,23>");

  Machine writing;
  writing.console.size = {8, 25};
  writing.Run("/JW1705,200", kImage);
  EXPECT_EQ(writing.console.output, "<0,24>Loading <0,24>Sending <0,23>");
}

TEST(CloneTransfer, EscapeEndsAReadThatShowsProgress) {
  Machine machine;
  for (int i = 0; i < 100; ++i) machine.line.Arrive(kBlock, 200ms + i * 10ms);
  machine.line.Arrive(kEnd, 1200ms);
  machine.console.escapeAt = machine.began + 500ms;
  EXPECT_EQ(machine.Run("/JR1705,200"), "*001\r\nClone terminated\r\n");
  EXPECT_LE(machine.Elapsed(), 500ms + kTick);
}

TEST(CloneTransfer, TimeOutIsRestartedByOurFramesAndByNoOthers) {
  Machine machine;
  machine.line.Arrive(kBlock, 1900ms);
  machine.line.Arrive(kBlock, 3800ms);
  machine.line.Arrive(FromRadio('\xE8'), 5000ms);
  EXPECT_EQ(machine.Run("/JR1705,200 /S"), "*082\r\nCLONE error(noreply)\r\n");
  EXPECT_EQ(machine.Elapsed(), 5800ms);
}

// The two ticks before a frame last 55 to 110 ms.
TEST(CloneTransfer, OnlyVer18CountsItsOwnWaitsAgainstTheTimeOut) {
  const std::string noEcho = "*081\r\nCLONE error(noecho)\r\n";
  const struct {
    Release release;
    Duration echoDelay;
    std::string left;
  } cases[] = {
      {kVer18A, 1990ms, kImage},
      {kVer18A, 2010ms, noEcho},
      {kVer18, 1880ms, kImage},
      {kVer18, 1990ms, noEcho},
  };
  for (const auto& c : cases) {
    Machine machine;
    machine.line.echoDelay = c.echoDelay;
    EXPECT_EQ(machine.Run("/JW1705,200 /S", kImage, c.release), c.left)
        << c.release.version << ", " << c.echoDelay.count();
  }
}

TEST(CloneTransfer, Ver18RestartsItsTimerBeforeItWaitsToSendABlock) {
  for (const auto& [release, window] : {std::pair{kVer18, 0 * kTick}, {kVer18A, 2 * kTick}}) {
    Machine machine;
    machine.line.echoes = false;
    machine.line.replies = {FromPc('\xE3', kCode)};
    machine.Run("/JW1705,200 /S", kImage, release);
    const platform::Instant requestEchoed = (machine.began / kTick + 2) * kTick;
    EXPECT_EQ(machine.clock.Now(), requestEchoed + window + 2s) << release.version;
  }
}

}  // namespace
}  // namespace zarn::clone
