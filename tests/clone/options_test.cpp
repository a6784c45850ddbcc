#include "clone/options.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "harness/scripted_transfer_pc.h"
#include "transfer/command_line.h"

namespace zarn::clone {
namespace {

TEST(CloneOptions, FileAloneIsASlowWriteOnCom1) {
  const Options options = ReadOptions("first.zct second.zct");
  EXPECT_EQ(options.exchangeFile, "SECOND.ZCT");
  EXPECT_EQ(options.job, Job::kWrite);
  EXPECT_EQ(options.modelCode.Text(), "00000000");
  EXPECT_EQ(options.line.portSetting, "1:1200,N,8,1");
  EXPECT_TRUE(options.waitPerBlock);
  EXPECT_TRUE(options.useScreen);
}

TEST(CloneOptions, JobFieldsGiveModelCodeAndWait) {
  const struct {
    std::string word;
    std::string code;
    bool wait;
  } cases[] = {
      {"/JR1705,200,,,,0", "17050200", false},
      {"/JR1705,200,0,0,0", "17050200", true},
      {"/JR,12345,,,,3,0", "00002345", true},
      {"-jr1.6", "00020000", true},
  };
  for (const auto& c : cases) {
    const Options options = ReadOptions("X " + c.word);
    EXPECT_EQ(options.job, Job::kRead) << c.word;
    EXPECT_EQ(options.modelCode.Text(), c.code) << c.word;
    EXPECT_EQ(options.waitPerBlock, c.wait) << c.word;
  }
}

TEST(CloneOptions, PortBaseFollowsTheSettingUnlessItIsGiven) {
  const std::pair<std::string, int> cases[] = {
      {"", 0x3F8},          {"/C2:9600,N,8,1", 0x2F8}, {"/C3:9600,N,8,1", 0},
      {"/P&H3220", 0x3220}, {"/P760", 0x2F8},          {"/P=CLONE_UNSET", 0},
  };
  for (const auto& [words, base] : cases) {
    EXPECT_EQ(ReadOptions("X " + words).line.portBase, base) << words;
  }
}

TEST(CloneOptions, ValuesMayComeFromTheEnvironment) {
  setenv("CLONE_PORT", "2:4800,N,8,1", 1);
  setenv("CLONE_FIELDS", "1327,100", 1);
  const Options options = ReadOptions("X /C=clone_port /JI=CLONE_FIELDS /B7 /B=CLONE_UNSET");
  EXPECT_EQ(options.line.portSetting, "2:4800,N,8,1");
  EXPECT_EQ(options.modelCode.Text(), "13270100");
  EXPECT_EQ(options.line.preambleCount, 7);
  EXPECT_EQ(ReadOptions("X /C=CLONE_UNSET").line.portSetting, "1:1200,N,8,1");
}

TEST(CloneOptions, BannerTakesThePlaceOfAJobThatIsNotUnderstood) {
  for (const char* line : {"", "/S /JT", "X /", "X /C", "X /J", "X /P", "X /SS", "X /Q1"}) {
    EXPECT_TRUE(ReadOptions(line).showBanner) << line;
  }
  EXPECT_FALSE(ReadOptions("X /T9999 -s /JZ").showBanner);
}

// A word that begins with "/" is a path of the host only where the host has its first name.
TEST(CloneOptions, SlashWordIsAnOptionUnlessTheHostHasItsFirstName) {
  harness::ScriptedTransferPc machine;
  machine.directory.MakeDirectory("SUB");
  const std::string exchangeFile = machine.directory.Path("X.ZCT");
  const struct {
    std::string word;
    std::string exchangeFile;
    std::string portSetting;
    bool showBanner;
  } cases[] = {
      {"/C1:9600,N,8,1", "JOB.ZCT", "1:9600,N,8,1", false},
      {"/ISUB/S.TXT", "JOB.ZCT", "1:1200,N,8,1", true},
      {"/I/tmp/X.STT", "JOB.ZCT", "1:1200,N,8,1", true},
      {"/", "JOB.ZCT", "1:1200,N,8,1", true},
      {exchangeFile, machine.directory.DosPath("X.ZCT"), "1:1200,N,8,1", false},
      // A name beyond ASCII is the host's, as a typed one is.
      {"Müller.zct", machine.directory.DosPath("M\201LLER~1.ZCT"), "1:1200,N,8,1", false},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> arguments{"JOB.ZCT", c.word, "/JI1705", "/S"};
    const Options options = ReadOptions(transfer::CommandLine(arguments, machine.drives));
    EXPECT_EQ(options.exchangeFile, c.exchangeFile) << c.word;
    EXPECT_EQ(options.line.portSetting, c.portSetting) << c.word;
    EXPECT_EQ(options.showBanner, c.showBanner) << c.word;
    EXPECT_EQ(options.job, Job::kIdentify) << c.word;
    EXPECT_FALSE(options.useScreen) << c.word;
  }
}

}  // namespace
}  // namespace zarn::clone
