/*
 * Plays the control center on a simulated PC: a test lays program files down, starts
 * ControlCenterMain, types keys or lets time pass, then reads the text, the colours, the exit
 * status and the programs that were asked for. One PC serves a whole test, so installed files,
 * settings and configuration live on from one start to the next, while Start empties the record of
 * started programs. Several tests stop in the middle of an animation to look at one step of it.
 */
#include "hub/control_center.h"

#include <gmock/gmock.h>

#include "harness/scripted_pc.h"
#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::hub {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using platform::kTick;
using support::Point;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Words = std::vector<std::string>;

constexpr auto kSettingsFile = "HUBT4350.ENV";

class ControlCenter : public testing::Test {
 protected:
  // Adds the programs as empty files and takes none away, so a second start in a test finds the
  // earlier ones too. The record is emptied first, so that Started().at(0) belongs to this run.
  void Start(const Words& installed = {"RPT4350", "XK7710"}, const Words& arguments = {}) {
    for (const std::string& name : installed) pc_.ProgramDir().Write(name, "");
    Started().clear();
    pc_.Start(ControlCenterMain, arguments);
  }
  void Restart(const Words& arguments = {}) { Start({}, arguments); }
  std::vector<platform::Command>& Started() { return pc_.Programs().startedInPlace; }

  // The colours of the two entries.
  std::vector<int> Entries() const { return {Colour({18, 7}), Colour({60, 8})}; }
  // In a text-mode attribute the low four bits colour the character and the next three its
  // background: 0x1F is bright white on blue.
  int Colour(Point place) const { return pc_.Console().At(place).attribute; }
  // The row with a dot in place of every character that has another colour.
  std::string InColour(int y, int attribute) const {
    std::string row = pc_.Row(y);
    for (int x = 0; x < support::Count(row); ++x) {
      if (Colour({x, y}) != attribute) row[x] = '.';
    }
    return row;
  }
  // Without the blanks at the ends of its rows.
  std::string Picture() const {
    std::string picture = "\n";
    for (const std::string& row : support::SplitLines(pc_.Picture())) {
      // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves the row
      // empty.
      picture += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
    }
    return picture;
  }

  harness::ScriptedPc pc_;
};

TEST_F(ControlCenter, ComesToRestWithTheBannerAtTheTopLeft) {
  Start({"XK7710"});
  pc_.Wait(10s);
  EXPECT_EQ(Picture(), R"(
RP-T4350 Revision 2.2

ZARN ZCF-3(Zarn Cloning Format-3) cloning software
Control Center for ZR-T4350 series (Revision 1-2)
For use by authorised ZARN dealers and service staff.
Program only frequencies that the radio is licensed for.
                 +-------------------------------------------++--------------+
                 |0 ZR-T4350/T4450 Series                    ||+Not installed|
                 |1 OU-245 (SmarTrunk II)                    |+--------------+
                 |                                           |
                 |                                           |
                 |                                           |
                 |                                           |
                 |                                           |
                 +-------------------------------------------+








                                                        >Select and push [Enter]
)");
  EXPECT_EQ(InColour(0, 0x0E).substr(0, 23), "RP-T4350.Revision.2.2..");
  EXPECT_EQ(InColour(2, 0x0E).substr(0, 8), ".....Z..");
  EXPECT_EQ(InColour(3, 0x0E).substr(0, 29), "C.......C.............T4350..");

  const int refreshes = pc_.Console().Refreshes();
  pc_.Wait(1min);
  EXPECT_EQ(pc_.Console().Refreshes(), refreshes);
}

TEST_F(ControlCenter, SlidesTheBannerInFromBothSidesAndSweepsALightOverIt) {
  Start();
  pc_.Wait(kTick);
  // One row comes from the left and shows its end first, the next comes from the right and shows
  // its beginning.
  EXPECT_EQ(pc_.Row(20).substr(21, 15), "ftware         ");
  EXPECT_EQ(pc_.Row(21).substr(64), " Control Center ");
  pc_.Wait(20 * kTick);  // the sweep's sixth step
  // This is tick 21, between the end of the slide-in at 14 and that of the sweep at 33. The first
  // row is lit from column 41 to the right edge, the other from 21 to 60.
  EXPECT_EQ(InColour(20, 0x0F).substr(38), "...ing Format-3) cloning software         ");
  EXPECT_EQ(InColour(22, 0x0F).substr(20, 43), ".For use by authorised ZARN dealers and s..");
}

TEST_F(ControlCenter, MovesRoundTheEntriesAndStartsTheChosenOneInTheUsersDirectory) {
  Start();
  EXPECT_THAT(Entries(), ElementsAre(0x70, 0x1F));
  pc_.Type("<Up>");
  EXPECT_THAT(Entries(), ElementsAre(0x1F, 0x70));
  pc_.Type("<Down>1 ");
  EXPECT_THAT(Entries(), ElementsAre(0x70, 0x1F));
  // The byte 0x18, Ctrl-X, moves the choice too: the first entry was chosen before it, and Enter
  // starts the second.
  pc_.Type("\x18<Enter>");

  platform::Drives drives(pc_.StartDir().Path(), pc_.ProgramDir().Path(), {});
  ASSERT_EQ(Started().size(), 1);
  EXPECT_EQ(Started()[0].program, PathOf(drives.ProgramDir()) + "\\XK7710.EXE");
  EXPECT_EQ(Started()[0].directory, drives.StartDir());
  EXPECT_THAT(Started()[0].arguments, IsEmpty());
}

TEST_F(ControlCenter, LeavesWithoutStartingAnything) {
  for (const char* key : {"<Esc>", "q", "X", "<A-x>", "<A-F4>"}) {
    Start();
    pc_.Type(key);
    EXPECT_EQ(pc_.ExitStatus(), 0) << key;
    EXPECT_THAT(Started(), IsEmpty()) << key;
  }
}

TEST_F(ControlCenter, RemembersOnlyAChoiceThatWasStarted) {
  // The first two bytes hold the number of the chosen entry, here 0. Esc must leave the file alone
  // even after the choice has moved.
  const std::string seriesInMakerMode(14, '\0');
  pc_.ProgramDir().Write(kSettingsFile, seriesInMakerMode);
  Start({"XK7710"});
  pc_.Type("<Down><Esc>");
  EXPECT_EQ(pc_.ProgramDir().Read(kSettingsFile), seriesInMakerMode);

  Restart();
  pc_.Type("<Down><Enter>");
  EXPECT_THAT(Started().at(0).arguments, IsEmpty());
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
  EXPECT_EQ(pc_.ProgramDir().Read(kSettingsFile), "\1\0\1\0\1\0\0\0\0\0\1\0\1\0"s);
  Restart();
  // The first editor is not installed, hence 0x10 in place of 0x1F.
  EXPECT_THAT(Entries(), ElementsAre(0x10, 0x70));
}

TEST_F(ControlCenter, RewritesASettingsFileThatNamesNoEntry) {
  const std::string rest(12, '\0');
  // There is no entry 5, the second file has a stray high byte behind a valid low one, and the
  // third has 13 bytes, one too few.
  for (const std::string& file : {"\5\0"s + rest, "\1\1"s + rest, "\1"s + rest}) {
    pc_.ProgramDir().Write(kSettingsFile, file);
    Start();
    pc_.Type("<Esc>");
    EXPECT_EQ(pc_.ProgramDir().Read(kSettingsFile), "\0\0\1\0\1\0\0\0\1\0\1\0\1\0"s);
  }
}

TEST_F(ControlCenter, OpensMakerModeForTheEndOfTheMakerWord) {
  // The last six letters of RUNDKAM are enough, in either case, and five are not. Another key
  // between the letters breaks the word, but keys after it do not take it back.
  const struct {
    std::string word, keys;
    Words arguments;
  } kCases[] = {
      {"RUNDKAM", "undKAM", {"/RUNDKAM"}},
      {"RUNDKAM", "rundkam<Down>z", {"/RUNDKAM"}},
      {"RUNDKAM", "ndkam", {}},
      {"RUNDKAM", "und<Down>kam", {}},
      {"OPEN", "open", {"/OPEN"}},
      {"OPEN", "rundkam", {}},
      {"", "rundkam", {}},
  };
  for (const auto& [word, keys, arguments] : kCases) {
    SCOPED_TRACE(word + ": " + keys);
    pc_.Config().makerWord = word;
    Start();
    pc_.Type(keys + "<Enter>");
    EXPECT_EQ(Started().at(0).arguments, arguments);
    // A match gives one argument and one tone; without a match both lists are empty.
    EXPECT_EQ(pc_.Console().Tones(), std::vector<int>(arguments.size(), 900));
  }
}

TEST_F(ControlCenter, StartsByItselfBehindTheStageThatWasAskedFor) {
  // The slide-in ends at tick 14, the sweep at 33 and the highlights at 88.
  const struct {
    // The editor starts four ticks after its stage: 14 + 4 = 18, 33 + 4 = 37, 88 + 4 = 92. A 9
    // counts as 3, and the last number given wins, so /W3 before /W2w1 means stage 1.
    Words arguments;
    int ticks;
  } kCases[] = {
      {{"/W1"}, 18}, {{"-aw2"}, 37}, {{"/W3"}, 92}, {{"/W9"}, 92}, {{"/W3", "/W2w1"}, 18},
  };
  for (const auto& [arguments, ticks] : kCases) {
    SCOPED_TRACE(arguments.back());
    Start({"RPT4350"}, arguments);
    pc_.Wait((ticks - 1) * kTick);
    EXPECT_EQ(pc_.Find("Push arrow key to select."), Point(28, 4));
    EXPECT_THAT(Started(), IsEmpty());
    pc_.Wait(kTick);
    EXPECT_THAT(Started().at(0).program, EndsWith("\\RPT4350.EXE"));
  }
}

TEST_F(ControlCenter, WaitsWithoutAStageOrAfterAKey) {
  // A W without a number, a later 0, a word without an option sign and a number behind a second
  // slash ask for no stage. In the last case the blank cancels the start.
  const std::pair<Words, const char*> kCases[] = {
      {{"/W"}, ""}, {{"/W2", "-w0"}, ""}, {{"W2"}, ""}, {{"/W/2"}, ""}, {{"/W1"}, " "}};
  for (const auto& [arguments, keys] : kCases) {
    SCOPED_TRACE(arguments.back());
    Start({"RPT4350"}, arguments);
    pc_.Type(keys);
    EXPECT_FALSE(pc_.Shows("Push arrow key"));
    pc_.Wait(1min);
    EXPECT_EQ(pc_.ExitStatus(), std::nullopt);
  }
}

TEST_F(ControlCenter, ShowsThatAnEditorIsMissingUntilAKeyIsPressed) {
  Start({"XK7710"}, {"/W1"});
  pc_.Wait(10s);
  // The ten line ends are that of the box and those of nine empty rows, so the hint in the last
  // row is gone while the message stands.
  EXPECT_THAT(Picture(), EndsWith(R"(
                 +-------------------------------------------+
                 |Err: RP-T4350 Rev.2.2 is not installed     |
                 |                                           |
                 | RPT4350.EXE is not exist in the same      |
                 | directory as the HUBT4350.EXE.            |
                 |                                           |
                 |                                           |
                 |                  Push any key to continue.|
                 +-------------------------------------------+)" +
                                  std::string(10, '\n')));
  EXPECT_THAT(Entries(), ElementsAre(0xCE, 0x4E));

  pc_.Type("<Esc>");
  // Esc has closed the message and not the program. 0x40 marks an entry that is chosen but not
  // installed.
  EXPECT_THAT(Entries(), ElementsAre(0x40, 0x1F));
  EXPECT_TRUE(pc_.Shows("Select and push [Enter]"));
  pc_.Type("<Enter>");
  EXPECT_FALSE(pc_.Shows("Select and push [Enter]"));
  EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(ControlCenter, SlidesTheNoteOutBesideAMissingEditorAndBackAgain) {
  Start({});
  pc_.Wait(1s);
  EXPECT_EQ(pc_.Find("\x1BNot installed"), Point(63, 7));
  pc_.Type("<Down>");
  // The note comes out from behind the box with its right end first; 0xBA is its double border in
  // the code page.
  EXPECT_EQ(pc_.Find("led\xBA"), Point(62, 8));
  pc_.Wait(1s);
  EXPECT_EQ(pc_.Find("\x1BNot installed"), Point(63, 8));

  Start({"RPT4350"});
  pc_.Type("<Down>");
  pc_.Wait(1s);
  pc_.Type("<Up>");
  pc_.Wait(2 * kTick);
  EXPECT_EQ(pc_.Find("installed"), Point(62, 8));
  pc_.Wait(1s);
  EXPECT_EQ(support::Trim(pc_.Row(8).substr(62)), "");
}

TEST(ControlCenterScreen, NeedsEightyColumnsAndTwentyRows) {
  for (const support::Size size : {support::Size{79, 24}, {80, 19}}) {
    harness::ScriptedPc pc({}, size);
    pc.Start(ControlCenterMain);
    EXPECT_EQ(pc.ExitStatus(), 1);
    EXPECT_EQ(pc.ConsoleText(), "*Error: Display mode is too small.\n");
  }
  harness::ScriptedPc pc({}, {80, 20});
  pc.Start(ControlCenterMain);
  pc.Wait(10s);
  // On 20 rows the first entry stands in row 5, on the usual screen in row 7.
  EXPECT_EQ(pc.Find("0 ZR-T4350/T4450 Series"), Point(18, 5));
}

}  // namespace
}  // namespace zarn::hub
