// The trunking-unit editor as a whole, with a stand-in for its transfer program.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/scripted_editor.h"
#include "trunk/ids.h"
#include "trunk/program.h"

namespace zarn::trunk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives each test a freshly opened editor, with its overlay and initial file in the program
// directory. No real transfer program runs: a test sets onSpawn to play its part, and the two
// sides meet in the exchange file XK7710.STT.
class TrunkEditor : public testing::Test {
 protected:
  TrunkEditor() { pc_.Open<Program>(); }

  // The transfer program leaves this in the exchange file.
  void Answer(const std::string& contents) {
    // The contents are captured by value because the function is called later, after Answer has
    // returned. It reports success by its exit code, so what the editor makes of the transfer
    // depends on the file.
    pc_.Programs().onSpawn = [this, contents](const platform::Command&) {
      pc_.ProgramDir().Write("XK7710.STT", contents);
      return 0;
    };
  }

  harness::ScriptedEditor pc_{{"XK7710.OVL", "XK7710.INI"}};
};

TEST_F(TrunkEditor, EveryCellListAndHelpPageIsThere) { pc_.VisitEverything(); }

// The rows run in order on one editor, so a row may build on the one before: item 21 goes from
// Tone 6 up to Tone 5. Dial codes pack two digits to a byte and are filled with F. Item 22 spends
// a whole byte on each digit, so 0012 becomes 00000102, and item 28 also stores them backwards,
// 54321 as 0504030201. Item 29 is a plain number, 99 being hex 63.
TEST_F(TrunkEditor, KeysReachTheRightBytes) {
  const struct {
    editor::ItemId id;
    const char* keys;
    const char* shown;
    support::Block at;
    const char* bytes;
  } cases[] = {
      {2, "12 3<Enter>", "123", {92, 8}, "FFFFFFFFFFFFF123"},
      {2, "<Enter><Home><Enter>", "", {92, 8}, "FFFFFFFFFFFFFFFF"},
      {21, "<BS>", "Tone 6", {5, 1}, "06"},
      {21, "<Enter><Up><Enter>", "Tone 5", {5, 1}, "05"},
      {21, "7<Enter>2<Enter>", "Tone 2", {5, 1}, "02"},
      {22, "12<Enter>", "0012", {12, 4}, "00000102"},
      {23, "9876<Esc>5<Enter>", "0005", {16, 4}, "00000005"},
      {24, "1234<Enter>", "1234", {44, 4}, "01020304"},
      {25, "1254<Enter>1253<Enter>", "1253", {44, 4}, "01020503"},
      {25, " ", "OFF", {44, 4}, "0000000F"},
      {26, " ", "ON", {27, 1}, "01"},
      {27, "<Enter><Down><Enter>", "ON", {7, 1}, "01"},
      {28, "1234<Enter>54321<Enter>", "54321", {35, 5}, "0504030201"},
      {29, "<BS>", "99", {25, 1}, "63"},
      {30, " <BS><BS>", "OFF", {11, 1}, "00"},
      {31, " ", "ON", {29, 1}, "01"},
      {32, " ", "ON", {31, 1}, "01"},
      {33, " ", "ON", {33, 1}, "01"},
      {34, " ", "ON", {41, 1}, "01"},
      {41, " ", "0000", {50, 2}, "0000"},
      {56, "12<Enter>", "0012", {80, 2}, "0012"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    pc_.GoTo(test.id);
    pc_.Type(test.keys);
    EXPECT_EQ(pc_.CellText(), test.shown);
    EXPECT_EQ(pc_.Hex(test.at), test.bytes);
  }
}

TEST_F(TrunkEditor, TheAccessCodeIsFiveDigitsAndNeverShown) {
  pc_.Type("<A-c>p");
  EXPECT_THAT(pc_.Row(6), HasSubstr("***** "));
  // The mask leaves a blank where a blank was typed, so a gap in the code can be seen without
  // showing the digits.
  pc_.Type("12 45");
  EXPECT_THAT(pc_.Row(6), HasSubstr("** ** "));
  // Neither the code with a gap nor the one of four digits is taken, so the cursor is still in the
  // cell after both.
  pc_.Type("<Enter>4321<Enter>");
  EXPECT_EQ(pc_.Current().defined.id, sheet::kAccessCode);

  // Five digits are accepted, and the code reaches the transfer program as the argument /A24680.
  pc_.Type("24680<Enter>r");
  EXPECT_THAT(
      pc_.Programs().spawned.at(0).arguments,
      ElementsAre("XK7710.STT", "/IXK7710.STT", "/J02", "/A24680", "/C1:9600,N,8,1", "/S", "/B10"));
}

TEST_F(TrunkEditor, AWriteSendsTheBoardAndSoundsItsOutcome) {
  // 407 is filled up to FFFFFFFFFFFFF407, so the last two lines of this code in the board text are
  // FFFF and F407.
  pc_.Type("407<Enter>");
  std::string sent;
  pc_.Programs().onSpawn = [&](const platform::Command&) {
    // The file has to be read while the program is supposed to run, since the same file carries
    // the answer back.
    sent = pc_.ProgramDir().Read("XK7710.STT");
    return 0;
  };
  pc_.Type("<A-c>wy");
  pc_.Wait(std::chrono::seconds(1));
  EXPECT_THAT(sent, HasSubstr("FFFF\r\nF407\r\n"));
  EXPECT_TRUE(pc_.ShowsMessage("Rclok"));
  EXPECT_THAT(pc_.Console().Tones(), ElementsAre(1320, 1760));

  // The exit code is still 0 here. The failure and its box come from the report in the exchange
  // file.
  Answer("821?10\r\n");
  pc_.Type("<A-c>wy");
  EXPECT_TRUE(pc_.ShowsMessage("Rcwerr"));
  EXPECT_TRUE(pc_.ShowsBox("Epwd"));
}

// A transfer program that could not write its report is told apart from one that was ended.
TEST_F(TrunkEditor, AFailureThatWasNotReportedHasItsBox) {
  // Exit code 1 brings up a box of its own. A killed program has an empty box name, which stands
  // for no box at all, though the message of the failed read or write still appears.
  const struct {
    harness::ScriptedPrograms::Outcome outcome;
    const char* box;
  } cases[] = {{1, "Enoreport"}, {platform::RunError::kKilled, ""}};
  for (const auto& [outcome, box] : cases) {
    pc_.Programs().onSpawn = [&](const platform::Command&) { return outcome; };
    for (const auto& [keys, message] : {std::pair{"<A-c>r", "Rcrerr"}, {"<A-c>wy", "Rcwerr"}}) {
      pc_.Type(keys);
      EXPECT_TRUE(pc_.ShowsMessage(message)) << keys << '\n' << pc_.Picture();
      const bool boxShown = *box == '\0' ? !pc_.Editor().messages.BoxOpen() : pc_.ShowsBox(box);
      EXPECT_TRUE(boxShown) << keys << '\n' << pc_.Picture();
      // Enter closes the box before the next round. Where no box is open a cursor key is typed
      // instead, as Enter would act on the cell.
      pc_.Type(*box == '\0' ? "<Up>" : "<Enter>");
    }
  }
}

// Nothing was sent, so the board cannot have refused the code.
TEST(TrunkStart, AnAccessCodeThatIsNotWholeIsNeverSent) {
  // An empty code, one that is too short, and one that begins with five good digits but has a
  // letter after them.
  for (const char* code : {"", "7096", "70962X"}) {
    SCOPED_TRACE(code);
    harness::ScriptedEditor pc({"XK7710.OVL", "XK7710.INI"});
    pc.Config().accessCode = code;
    pc.Open<Program>();
    for (const auto& [keys, message] : {std::pair{"<A-c>r", "Rcrerr"}, {"<A-c>wy", "Rcwerr"}}) {
      pc.Type(keys);
      EXPECT_TRUE(pc.ShowsBox("Enocode") && pc.ShowsMessage(message)) << pc.Picture();
      pc.Type("<Enter>");
    }
    EXPECT_TRUE(pc.Programs().spawned.empty());
    // The same editor starts the program once the code is whole, which shows that the code alone
    // had held it back.
    pc.Type("<A-c>p70962<Enter>r");
    EXPECT_EQ(pc.Programs().spawned.size(), 1);
  }
}

// The first two bytes are fixed: a save takes them from the initial file.
TEST_F(TrunkEditor, AFailedLoadLeavesTheDataToTheInitialFileAsItIsNow) {
  const std::string initial = pc_.ProgramDir().Read("XK7710.INI");
  // Offset 10 is the end of the second line's four digits, so that line grows to 254 characters
  // and the load fails.
  pc_.StartDir().Write("LONG.ST2", std::string(initial).insert(10, std::string(250, '0')));
  // The initial file is changed while the editor is open. The 1234 found in the save below can be
  // there only if the failed load read the file again.
  pc_.ProgramDir().Write("XK7710.INI", "1234" + initial.substr(4));
  pc_.Type("<A-f>llong<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  pc_.Type("<A-f>sfleet<Enter>");
  EXPECT_EQ(pc_.StartDir().Read("FLEET.ST2").substr(0, 12), "1234\r\n0000\r\n");

  pc_.ProgramDir().Write("XK7710.INI", "5678" + initial.substr(4));
  // Leaving out the first six characters takes away one line, so the board's data is one line
  // short and is refused.
  Answer(initial.substr(6));
  pc_.Type("<A-c>r");
  EXPECT_TRUE(pc_.ShowsMessage("Rsmap"));
  pc_.Type("<A-f>s<Enter>y");
  EXPECT_EQ(pc_.StartDir().Read("FLEET.ST2").substr(0, 12), "5678\r\n0000\r\n");
}

// Also a file far too large to be read as board text, and a board read that leaves one.
TEST_F(TrunkEditor, EveryFailedLoadReadsTheInitialFileAgain) {
  const std::string initial = pc_.ProgramDir().Read("XK7710.INI");
  // The file starts as good board text and is then stretched to one byte over 8 MiB, 8388609
  // bytes.
  const auto writeHuge = [&](const harness::TempDirectory& directory, std::string_view name) {
    directory.Write(name, initial + "\r\n");
    std::filesystem::resize_file(directory.Path(name), (8 << 20) + 1);
  };
  writeHuge(pc_.StartDir(), "HUGE.ST2");
  pc_.Programs().onSpawn = [&](const platform::Command&) {
    writeHuge(pc_.ProgramDir(), "XK7710.STT");
    return 0;
  };
  // The file exists before the first save, so every save below has the same question to answer
  // with y.
  pc_.StartDir().Write("FLEET.ST2", initial);
  const struct {
    const char* keys;
    const char* fixed;
  } cases[] = {
      {"<A-f>lhuge<Enter>", "1111"},
      {"<A-c>r", "2222"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.keys);
    // Each round writes different fixed bytes, so the save tells which reading of the initial file
    // it used.
    pc_.ProgramDir().Write("XK7710.INI", test.fixed + initial.substr(4));
    pc_.Type(test.keys);
    EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
    pc_.Type("<A-f>sfleet<Enter>y");
    EXPECT_EQ(pc_.StartDir().Read("FLEET.ST2").substr(0, 12),
              test.fixed + std::string("\r\n0000\r\n"));
  }

  // Without an initial file to read, the board keeps the one that was read last.
  std::filesystem::remove(pc_.ProgramDir().Path("XK7710.INI"));
  pc_.Type("<A-f>lhuge<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  pc_.Type("<A-f>sfleet<Enter>y");
  EXPECT_EQ(pc_.StartDir().Read("FLEET.ST2").substr(0, 12), "2222\r\n0000\r\n");
}

TEST_F(TrunkEditor, TheTopicStandsBesideTheDialCodesOnly) {
  EXPECT_TRUE(pc_.Shows("Programming a board"));
  pc_.Type("<S-PgDn>");
  // The phrase is absent at first, so finding it later shows that the keys typed in between
  // brought it up.
  EXPECT_FALSE(pc_.Shows("Write sends"));
  pc_.Type("<A-s>s<A-u>stsevardauqnileproz");
  EXPECT_TRUE(pc_.Shows("Write sends"));
  EXPECT_THAT(pc_.Row(23), HasSubstr(" 73 de ZARN team"));
}

// Without the initial file cells can still be edited, but a write has nothing to complete the
// board with and stops before the transfer program is started.
TEST(TrunkStart, RunsOnWithoutItsInitialFile) {
  harness::ScriptedEditor pc({"XK7710.OVL"});
  pc.Open<Program>();
  EXPECT_TRUE(pc.ShowsBox("Einierr"));
  pc.Type("<Esc>5<Enter>");
  EXPECT_EQ(pc.CellText(), "5");
  pc.Type("<A-c>wy");
  EXPECT_TRUE(pc.ShowsBox("Einierr"));
  // Nothing was sent, so the connection is not to blame.
  EXPECT_TRUE(pc.ShowsMessage("Rcwini"));
  EXPECT_TRUE(pc.Programs().spawned.empty());
}

// The initial file, a data file and the board's data as DOS editors leave them.
TEST(TrunkStart, ACtrlZEndsEveryText) {
  harness::ScriptedEditor pc({"XK7710.OVL", "XK7710.INI"});
  const std::string initial = pc.ProgramDir().Read("XK7710.INI");
  pc.ProgramDir().Write("XK7710.INI", initial + "\x1A");
  pc.StartDir().Write("FLEET.ST2",
                      initial.substr(0, 49 * 6) + "F407\r\n" + initial.substr(50 * 6) + "\x1A");
  pc.Open<Program>({"FLEET"});
  EXPECT_FALSE(pc.ShowsBox("Einierr"));
  EXPECT_EQ(pc.Hex({98, 2}), "F407");
  pc.Programs().onSpawn = [&](const platform::Command&) {
    // The answer also has empty lines before its Ctrl-Z, and they must not count as data.
    pc.ProgramDir().Write("XK7710.STT", initial.substr(0, 49 * 6) + "F555\r\n" +
                                            initial.substr(50 * 6) + "\r\n\r\n\x1A");
    return 0;
  };
  pc.Type("<A-c>r");
  EXPECT_TRUE(pc.ShowsMessage("Rclok"));
  EXPECT_EQ(pc.Hex({98, 2}), "F555");
}

// The box comes once, after the opening screen, also when a file named at start could not be
// loaded for want of the initial file.
TEST(TrunkStart, ShowsAMissingInitialFileOnce) {
  harness::ScriptedEditor pc({"XK7710.OVL"});
  pc.StartDir().Write("FLEET.ST2", "");
  // Launch returns with the opening screen still up, so the box is not there yet. It appears once
  // the wait has let that screen pass.
  pc.Launch<Program>({"FLEET"});
  EXPECT_FALSE(pc.ShowsBox("Einierr"));
  pc.Wait(std::chrono::seconds(3));
  EXPECT_TRUE(pc.ShowsBox("Einierr"));
  // Both the start and the failed load of FLEET miss the initial file. A second box waiting behind
  // the first would show after this key.
  pc.Type("<Enter>");
  EXPECT_FALSE(pc.ShowsBox("Einierr"));
}

}  // namespace
}  // namespace zarn::trunk
