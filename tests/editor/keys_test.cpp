/*
 * Types scripted keys into an editor that runs in-process and checks where they lead: the current
 * sheet and row, the text of the cell, or what the screen shows. The tables are walked within a
 * single session, so each step starts where the one before it ended, and neither order nor wording
 * of a step can change without a look at those behind it.
 */
#include "editor/framework_test.h"
#include "trunk/ids.h"

namespace zarn::editor {
namespace {

namespace sheet = trunk::sheet;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr SheetId kMenuBar = 0;
constexpr SheetId kFileMenu = 1;
constexpr SheetId kScreenMenu = 2;
constexpr SheetId kCloneMenu = 3;
constexpr SheetId kPrintMenu = 4;
constexpr SheetId kSetupMenu = 5;
constexpr SheetId kQuestion = 12;

class Keys : public FrameworkTest {
 protected:
  Keys() { Open(); }
};

// A sheet keeps its row while another is shown. The dial codes are left at row 13 and come back at
// 13, after the groups as well as at the end by way of a menu; the File menu is found again at row
// 4.
TEST_F(Keys, LeadFromSheetToSheet) {
  const struct {
    const char* keys;
    SheetId sheet;
    int row;
  } steps[] = {
      {"<Up><PgDn>", sheet::kDialCodes, 10},
      {"<PgDn><Down>", sheet::kDialCodes, 13},
      {"<S-PgDn><Down*5><Right>", sheet::kGroups, 5},
      {"<S-PgDn>", sheet::kDialCodes, 13},
      {"<S-PgUp>", sheet::kGroups, 5},
      {"<Up><Left><Left>", sheet::kCommon, 4},
      {"<Esc>", kMenuBar, 0},
      {"<Enter><Up>", kFileMenu, 4},
      {"<Left>", kSetupMenu, 0},
      {"<Esc><Esc>", sheet::kCommon, 4},
      // Alt as most terminals report it, and as those that tell of the key by itself.
      {"<A-c>", kCloneMenu, 0},
      {"<A-f>", kFileMenu, 4},
      {"<+Alt><-Alt>", kMenuBar, 0},
      {"<+Alt>", kMenuBar, 0},
      {"<-Alt>", sheet::kCommon, 4},
      {"<+Alt><A-c><-Alt>", kCloneMenu, 0},
      {"<Left>s", sheet::kDialCodes, 13},
  };
  for (const auto& step : steps) {
    pc_.Type(step.keys);
    EXPECT_EQ(CurrentId(), step.sheet) << step.keys;
    EXPECT_EQ(pc_.Current().row, step.row) << step.keys;
  }
}

TEST_F(Keys, SheetsSideBySideScrollTogether) {
  pc_.Type("<S-PgDn><PgDn*2>");
  EXPECT_THAT(pc_.Row(7), testing::ContainsRegex("Code 1 .* Entry  2"));
  EXPECT_EQ(pc_.Console().At({41, 21}).attribute, 0x70);
}

TEST_F(Keys, HeldShiftRepeatsAnArrowAndShowsTheSheetMenu) {
  pc_.Type("<+Shift><S-Down>");
  pc_.Wait(4 * platform::kTick);
  pc_.Type("<-Shift>");
  // This second wait comes after Shift is released. An arrow that went on repeating would carry
  // the row past 5 here.
  pc_.Wait(1s);
  EXPECT_EQ(pc_.Current().row, 5);

  pc_.Type("<+Shift><S-PgDn>7");
  EXPECT_THAT(pc_.Row(3), HasSubstr("Common/groups"));
  pc_.Type("<-Shift>");
  EXPECT_FALSE(pc_.Shows("Common/groups"));
  EXPECT_EQ(pc_.CellText(), "Tone 0");
}

// A digit typed on a cell replaces its text, while <Enter> opens the old text with the cursor in
// front, so 56 before 7 gives 567. In the fifth step 11 overwrites the 50 of 5079, <BS> at the
// start does nothing, and an inserted 2 makes 21179. The last step shows the limit of 16
// characters: the 17th digit is refused, and the 9 put in front pushes the final 6 out.
TEST_F(Keys, EditALine) {
  const struct {
    const char* keys;
    const char* result;
  } steps[] = {
      {"1234<Enter>", "1234"},
      {"7x<Enter>", "7"},
      {"<Enter>56<Enter>", "567"},
      {"<Enter><Right><Del>0<S-Right>8<BS>9<Enter>", "5079"},
      {"<Enter><Ins>11<Ins><S-Left><BS>2<Enter>", "21179"},
      {"3<Esc>", "21179"},
      {"3<+Alt><-Alt>", "21179"},
      {"12345678901234567<S-Left>9<Enter>", "9123456789012345"},
  };
  for (const auto& step : steps) {
    pc_.Type(step.keys);
    EXPECT_EQ(pc_.CellText(), step.result) << step.keys;
  }
}

// The letter is a hot key of the menu that the box was opened from, too.
TEST_F(Keys, AltEndsAnEditAsEscAndOpensTheMenuThatItNames) {
  const struct {
    const char* keys;
    SheetId sheet;
  } steps[] = {
      {"123<A-p>", kPrintMenu},           {"<Esc><Esc>123<A-q>", sheet::kDialCodes},
      {"<A-f>s12<A-s>", kScreenMenu},     {"<Esc><A-f>s12<A-z>", kFileMenu},
      {"<Esc><A-c>p12<A-p>", kPrintMenu}, {"<Esc><A-c>p12<A-q>", sheet::kAccessCode},
  };
  for (const auto& step : steps) {
    pc_.Type(step.keys);
    EXPECT_EQ(CurrentId(), step.sheet) << step.keys;
  }
  // Neither the 123 typed into the cell nor the name 12 typed into the save box may have been
  // taken.
  pc_.Type("<Esc><Esc><Esc>");
  EXPECT_EQ(CurrentId(), sheet::kDialCodes);
  EXPECT_EQ(pc_.CellText(), "");
  EXPECT_FALSE(pc_.StartDir().Exists("12.ST2"));
}

// In the list of ports the Setup menu shows D and S, the bar S.
TEST_F(Keys, AltFromAListPicksTheMenuBehindUnlessTheLetterNamesAMenu) {
  const struct {
    const char* keys;
    SheetId sheet;
    const char* shown;
  } steps[] = {
      {"<A-u>s<A-d>", pc_.Editor().environment.profile.slots.list.sheet, "Monochrome"},
      {"<Esc><A-u>s<A-s>", kScreenMenu, "Common/groups"},
      {"<Esc><A-u>s<A-z>", kMenuBar, ""},
  };
  for (const auto& step : steps) {
    pc_.Type(step.keys);
    EXPECT_EQ(CurrentId(), step.sheet) << step.keys;
    EXPECT_TRUE(pc_.Shows(step.shown)) << step.keys << '\n' << pc_.Picture();
  }
  EXPECT_FALSE(pc_.Shows("Serial port"));
}

TEST_F(Keys, LeavingAsksOnlyWhenChangesWouldBeLost) {
  // The second <A-F4> meets the question already open and must leave it standing.
  pc_.Type("1<Enter><A-F4><A-F4>");
  EXPECT_TRUE(pc_.ShowsBox("Aexit"));
  pc_.Type("<Right><Enter>");
  EXPECT_EQ(CurrentId(), sheet::kDialCodes);
  pc_.Type("<A-f>x");
  EXPECT_EQ(CurrentId(), kQuestion);
  pc_.Type("<Enter>");
  EXPECT_EQ(pc_.ExitStatus(), 0);

  Open();
  // Opening a cell and closing it unchanged does not count as a change, so the editor ends without
  // asking.
  pc_.Type("<Down><Enter><Enter><A-F4>");
  EXPECT_EQ(pc_.ExitStatus(), 0);
}

}  // namespace
}  // namespace zarn::editor
