#include "trunkclone/options.h"

#include <gmock/gmock.h>

#include "harness/scripted_transfer_pc.h"
#include "transfer/command_line.h"

namespace zarn::trunkclone {
namespace {

// A word that begins with "/" is a path of the host only where the host has its first name. The
// status file's path keeps its case, as the data file's does. "@" stands for the directory.
TEST(TrunkOptions, SlashWordIsAnOptionUnlessTheHostHasItsFirstName) {
  const struct {
    std::string word;
    std::string dataFile;    // DOS
    std::string statusFile;  // on the host
    std::string portSetting;
    bool useScreen;
  } cases[] = {
      {"/ISUB/S.TXT", "B.ST2", "@/SUB/S.TXT", "1:9600,N,8,1", true},
      {"-isub/s.txt", "B.ST2", "@/SUB/s.txt", "1:9600,N,8,1", true},
      {"/I/tmp/X.STT", "B.ST2", "/tmp/X.STT", "1:9600,N,8,1", true},
      {"/I@/abc/s.txt", "B.ST2", "@/abc/s.txt", "1:9600,N,8,1", true},
      {"/IMüller.txt", "B.ST2", "@/Müller.txt", "1:9600,N,8,1", true},
      {"/C2:4800,N,8,1", "B.ST2", "@/kvtr2.$$$", "2:4800,N,8,1", true},
      {"/S", "B.ST2", "@/kvtr2.$$$", "1:9600,N,8,1", false},
      {"/", "B.ST2", "@/kvtr2.$$$", "1:9600,N,8,1", true},
      {"@/B.ST2", "@B.ST2", "@/kvtr2.$$$", "1:9600,N,8,1", true},
  };
  for (const auto& c : cases) {
    harness::ScriptedTransferPc machine;
    for (const char* directory : {"SUB", "abc", "ABC"}) machine.directory.MakeDirectory(directory);
    const auto inDirectory = [&](std::string text) {
      if (text == "@B.ST2") return machine.directory.DosPath("B.ST2");
      if (const std::size_t at = text.find('@'); at != std::string::npos) {
        text.replace(at, 1, machine.directory.Path());
      }
      return text;
    };
    const std::vector<std::string> arguments{"B.ST2", inDirectory(c.word), "/J02", "/A70962"};
    const Options options =
        ReadOptions(transfer::CommandLine(arguments, machine.drives, kPathOptions));
    EXPECT_EQ(options.dataFile, inDirectory(c.dataFile)) << c.word;
    const auto statusFile = machine.drives.ToHostPath(options.statusFile);
    ASSERT_TRUE(statusFile) << c.word;
    EXPECT_EQ(*statusFile, inDirectory(c.statusFile)) << c.word;
    EXPECT_EQ(options.line.portSetting, c.portSetting) << c.word;
    EXPECT_EQ(options.useScreen, c.useScreen) << c.word;
    EXPECT_FALSE(options.showUsage) << c.word;
  }
}

}  // namespace
}  // namespace zarn::trunkclone
