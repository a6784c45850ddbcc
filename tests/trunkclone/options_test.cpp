#include "trunkclone/options.h"

#include <gmock/gmock.h>

#include "harness/scripted_transfer_pc.h"
#include "transfer/command_line.h"

namespace zarn::trunkclone {
namespace {

// A word that begins with "/" is a path of the host only where the host has its first name.
TEST(TrunkOptions, SlashWordIsAnOptionUnlessTheHostHasItsFirstName) {
  harness::ScriptedTransferPc machine;
  machine.directory.MakeDirectory("SUB");
  const std::string dataFile = machine.directory.Path("B.ST2");
  const struct {
    std::string word;
    std::string dataFile;
    std::string statusFile;
    std::string portSetting;
    bool useScreen;
  } cases[] = {
      {"/ISUB/S.TXT", "B.ST2", "SUB/S.TXT", "1:9600,N,8,1", true},
      {"-isub/s.txt", "B.ST2", "SUB/S.TXT", "1:9600,N,8,1", true},
      {"/I/tmp/X.STT", "B.ST2", "/TMP/X.STT", "1:9600,N,8,1", true},
      {"/C2:4800,N,8,1", "B.ST2", "kvtr2.$$$", "2:4800,N,8,1", true},
      {"/S", "B.ST2", "kvtr2.$$$", "1:9600,N,8,1", false},
      {"/", "B.ST2", "kvtr2.$$$", "1:9600,N,8,1", true},
      {dataFile, machine.directory.DosPath("B.ST2"), "kvtr2.$$$", "1:9600,N,8,1", true},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> arguments{"B.ST2", c.word, "/J02", "/A70962"};
    const Options options = ReadOptions(transfer::CommandLine(arguments, machine.drives));
    EXPECT_EQ(options.dataFile, c.dataFile) << c.word;
    EXPECT_EQ(options.statusFile, c.statusFile) << c.word;
    EXPECT_EQ(options.line.portSetting, c.portSetting) << c.word;
    EXPECT_EQ(options.useScreen, c.useScreen) << c.word;
    EXPECT_FALSE(options.showUsage) << c.word;
  }
}

}  // namespace
}  // namespace zarn::trunkclone
