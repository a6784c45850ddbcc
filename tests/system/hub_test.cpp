// The built control centre on a terminal, with scripts in the editors' places.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"
#include "support/format.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the built HUBT4350 on an emulated terminal and checks which program takes its place, in
// which directory and with what status. The fixture keeps the programs and the user's data in two
// directories; Start launches the menu and waits until it shows, and the tests then type keys and
// read the screen. This script stands in for an editor: it prints its name, arguments, process
// number and directory, and ends with 7, which tells it from the 0 and 1 that the menu program
// itself ends with here.
constexpr auto kStandIn =
    "#!/bin/sh\n"
    "echo \"${0##*/} [$*] as process $$\"\n"
    "pwd -P\n"
    "exit 7\n";

class Hub : public testing::Test {
 protected:
  Hub() {
    programs_.Install({"HUBT4350", "ZARN.CFG"});
    home_.MakeDirectory("Fleet Records");
  }

  void InstallEditor(const std::string& name, std::string_view contents = kStandIn) {
    programs_.Write(name, contents);
    std::filesystem::permissions(programs_.Path(name), std::filesystem::perms::owner_all);
  }
  void Start(const std::string& argument = "", support::Size size = {80, 24}) {
    session_.emplace(harness::Launch{.command = {programs_.Path("HUBT4350"), argument},
                                     .directory = home_.Path("Fleet Records"),
                                     .size = size});
    Await("║0 ZR-T4350/T4450 Series");
  }
  void Await(std::string_view text) {
    EXPECT_TRUE(session_->WaitFor(text)) << "no \"" << text << "\" in\n" << Screen().Text();
  }
  // The script's $$ must equal the number of the process that the session launched, which holds
  // only if the menu program becomes the editor by exec. A child would have a number of its own.
  void ExpectInItsPlace(std::string_view editor) {
    EXPECT_EQ(session_->WaitForExit(), 7);
    EXPECT_EQ(Screen().Row(0), support::Format("%s as process %d", editor, session_->Process()));
    EXPECT_EQ(Screen().Row(1), home_.Path("Fleet Records"));
    EXPECT_TRUE(session_->TerminalGivenBack());
  }
  const harness::TerminalEmulator& Screen() const { return session_->Screen(); }

  harness::TempDirectory programs_;
  harness::TempDirectory home_;
  std::optional<harness::TerminalSession> session_;
};

TEST_F(Hub, StartsTheChosenEditorInTheUsersDirectoryAndLaterByItself) {
  InstallEditor("RPT4350");
  InstallEditor("XK7710");
  Start();
  session_->Type("<Down><Enter>");
  ExpectInItsPlace("XK7710 []");
  EXPECT_THAT(home_.Names("Fleet Records"), IsEmpty());

  // No key is typed in this run, so XK7710, which is not the first entry, has to come from the
  // choice made in the run before.
  Start("/W1");
  ExpectInItsPlace("XK7710 []");
}

TEST_F(Hub, HandsMakerModeOn) {
  InstallEditor("RPT4350");
  Start();
  session_->Type("rundkam<Enter>");
  ExpectInItsPlace("RPT4350 [/RUNDKAM]");
}

TEST_F(Hub, StaysWhenTheEditorIsMissing) {
  Start();
  Await("←Not installed");
  session_->Type("<Enter>");
  Await("RPT4350.EXE is not exist in the same");
  session_->Type(" q");
  EXPECT_EQ(session_->WaitForExit(), 0);
  EXPECT_TRUE(session_->TerminalGivenBack());
  EXPECT_THAT(programs_.Names(), ElementsAre("HUBT4350", "HUBT4350.ENV", "ZARN.CFG"));
}

TEST_F(Hub, KeepsItsMenuInTheMiddleOfTheWindow) {
  InstallEditor("XK7710");
  Start("", {80, 25});
  session_->Resize({100, 30});
  // A box that starts at column 27 of 100 and is centred is 46 wide; at 80 columns it would start
  // at 17.
  EXPECT_TRUE(session_->WaitUntil([&] {
    return Screen().Row(10).find("║0 ZR-T4350/T4450 Series") == 27;
  })) << Screen().Text();
  session_->Type("<Down><Enter>");
  ExpectInItsPlace("XK7710 []");
}

TEST_F(Hub, SaysWhenTheEditorCannotBeStarted) {
  // The file is there and executable but has no #! line, so it is exec itself that fails.
  InstallEditor("RPT4350", "not a program");
  Start();
  session_->Type("<Enter>");
  EXPECT_EQ(session_->WaitForExit(), 1);
  EXPECT_EQ(Screen().Row(0), "*Error: Cannot start RPT4350.EXE.");
  EXPECT_TRUE(session_->TerminalGivenBack());
}

}  // namespace
}  // namespace zarn
