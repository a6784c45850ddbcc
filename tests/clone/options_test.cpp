#include "clone/options.h"

#include <gmock/gmock.h>

#include <cstdlib>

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

}  // namespace
}  // namespace zarn::clone
