/*
 * Checks how the editor starts: what it reads from the command line, which file it loads, which
 * settings it takes over, and which faults in its text file end it or cost it just a help box. The
 * command line is tested by itself; the other tests arrange files in the program's or the start
 * directory first and open the editor afterwards, since they look at what it makes of them on
 * starting.
 */
#include "editor/command_line.h"
#include "editor/framework_test.h"
#include "support/format.h"

namespace zarn::editor {
namespace {

using testing::HasSubstr;

class Startup : public FrameworkTest {
 protected:
  // The new sections go in front and the delivered ones stay behind them, so the editor still
  // finds its other texts. Call it before Open.
  void EditTexts(const std::string& sections) {
    pc_.ProgramDir().Write("XK7710.OVL", sections + pc_.ProgramDir().Read("XK7710.OVL"));
  }
};

TEST(CommandLine, OptionsAndFileNames) {
  const harness::TempDirectory home;
  platform::Drives drives(home.Path(), home.Path(), {});
  // Packs the result into one string: C for reading at start, M for maker mode, P with the port
  // counted from 1 (0 for none), then the file name. "/cp2" thus gives "CP2 ", with port 1 inside.
  const auto read = [&](MakerSwitch form, const std::vector<std::string>& words) {
    const EditorProfile profile{.dataExtension = ".ZCF", .commandLine = {form, true}};
    const CommandLine line = ReadCommandLine(words, profile, "RUNDKAM", drives);
    return support::Format("%s%sP%d %s", line.readAtStart ? "C" : "", line.makerMode ? "M" : "",
                           line.port.value_or(-1) + 1, line.file ? line.file->name : "");
  };
  using enum MakerSwitch;
  EXPECT_EQ(read(kWholeWord, {"/cp2"}), "CP2 ");
  EXPECT_EQ(read(kWholeWord, {"/cp2", "first", "data"}), "P2 DATA.ZCF");
  EXPECT_EQ(read(kWholeWord, {"-P3", "data.txt", std::string(80, 'x')}), "P0 DATA.TXT");
  EXPECT_EQ(read(kWholeWord, {"-rundkam"}), "MP0 ");
  EXPECT_EQ(read(kWholeWord, {"/CRUNDKAM", "/RUNDKAMX"}), "CP0 ");
  EXPECT_EQ(read(kInsideWord, {"/cRundkamP1"}), "CMP1 ");
  EXPECT_EQ(read(kInsideWord, {"/RUNDKA"}), "P0 ");
  EXPECT_EQ(read(kNone, {"/RUNDKAM"}), "P0 ");
  // The shell gives a name in UTF-8, which is the host's, and its alias keeps the letters.
  EXPECT_EQ(read(kWholeWord, {"Müller"}), "P0 M\201LLER~1.ZCF");
}

TEST_F(Startup, AHostPathIsLoadedAndSavedBackTo) {
  pc_.StartDir().Write("Fleet Records/county-vans.st2", BoardFile());
  pc_.StartDir().Write("Fleet Records/county-buses.st2", BoardFile());
  Open({pc_.StartDir().Path("Fleet Records/county-vans")});
  EXPECT_THAT(pc_.Row(23), HasSubstr(" Loading completed: COUNTY~"));
  pc_.Type("408<Enter><A-f>s<Enter>y");
  // Read under the long host name, so a save to an alias or to the other county file would fail
  // here.
  EXPECT_THAT(pc_.StartDir().Read("Fleet Records/county-vans.st2"), HasSubstr("F408\r\n"));
}

TEST_F(Startup, AFileThatCannotBeFoundIsReported) {
  Open({"NOWHERE\\DATA"});
  EXPECT_TRUE(pc_.ShowsMessage("Rdirerr"));
  Open({"DATA"});
  EXPECT_TRUE(pc_.ShowsMessage("Rfnerr"));
}

TEST_F(Startup, TheKeyThatEndsTheOpeningScreenIsNotLost) {
  pc_.Start(EditorMainEntry<trunk::Program>);
  EXPECT_TRUE(pc_.Shows("Trunking-unit editor for"));
  // The 4 both ends the opening screen and starts the entry; were it swallowed, the cell would
  // show 07.
  pc_.Type("407<Enter>");
  EXPECT_FALSE(pc_.Shows("Trunking-unit editor for"));
  EXPECT_THAT(pc_.Row(8), HasSubstr("407"));
}

TEST_F(Startup, SettingsAreKeptAndUnsoundOnesAreNot) {
  Open({"/P2"});
  pc_.Type("<A-u>d<Down*2><Enter>");
  EXPECT_EQ(pc_.Console().At({4, 10}).attribute, 0x07);
  pc_.Type("<A-F4>");
  const std::string saved = pc_.ProgramDir().Read("XK7710.ENV");
  ASSERT_EQ(saved.size(), 116);
  // The length is given because the literal holds zero bytes; without it the string would end
  // after the first byte.
  EXPECT_EQ(saved.substr(0, 6), std::string("\1\0\2\0\0\7", 6));

  // Starts without /P2, so a port of 1 can come only from the file.
  const auto portAfterStart = [&](const std::string& file) {
    pc_.ProgramDir().Write("XK7710.ENV", file);
    Open();
    return pc_.Editor().environment.settings.Port();
  };
  EXPECT_EQ(portAfterStart(saved), 1);
  EXPECT_EQ(portAfterStart(saved.substr(0, 115)), 0);
  // The length stays at 116, so here it is the value of a single byte that makes the editor drop
  // the saved port.
  for (const int byte : {0, 2, 4, 35}) {
    EXPECT_EQ(portAfterStart(std::string(saved).replace(byte, 1, "\x10")), 0) << byte;
  }
}

TEST_F(Startup, WhatTheEditorCannotRunWithoutEndsIt) {
  // One row more than the 24 that the screen has.
  EditTexts("#Bmindsp\n80,25\n");
  Open();
  EXPECT_EQ(pc_.ConsoleText(), "*Err: Display mode is too small.\n");
  EXPECT_EQ(pc_.ExitStatus(), 0);

  pc_.ProgramDir().Write("XK7710.OVL", "#other\n");
  Open();
  EXPECT_EQ(pc_.ConsoleText(), "*Error: nothing gtex or ftex null.\n");

  harness::ScriptedEditor bare;
  bare.Open<trunk::Program>();
  EXPECT_EQ(bare.ConsoleText(), "*Error: Cannot read 'XK7710.OVL'.\n");
  EXPECT_EQ(bare.ExitStatus(), 1);
}

TEST_F(Startup, ALongBoxScrollsAndOneThatIsTooLargeIsLeftOut) {
  std::string sections = "#001\n";
  for (int line = 0; line < 40; ++line) sections += support::Format("line %02d\n", line);
  sections += "#002\n";
  for (int line = 0; line < 200; ++line) sections += std::string(70, 'x') + "\n";
  EditTexts(sections);
  Open();
  pc_.Type("<F1><PgDn><Down>");
  EXPECT_THAT(pc_.Row(2), HasSubstr("line 11"));
  // Paging on stops with the last of the 40 lines.
  pc_.Type("<PgDn*3>");
  EXPECT_THAT(pc_.Row(20), HasSubstr("line 39"));
  // The x closes the first box. The second, of 200 lines, does not open, so the 5 reaches the
  // cell.
  pc_.Type("x<Down><F1>5<Enter>");
  EXPECT_EQ(pc_.CellText(), "5");
}

}  // namespace
}  // namespace zarn::editor
