/*
 * Runs a small probe program in an emulated terminal, types at it and checks the picture, the raw
 * output, the exit status and whether the terminal was given back. The probe adds the hexadecimal
 * code of a key to its line "Keys:", which so records what arrived and in which order. Output
 * comes in its own time, so tests wait for a text, a colour or an exit before they look.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"

namespace zarn::platform {
namespace {

using harness::CellColours;
using harness::Launch;
using harness::TerminalSession;
using support::Point;
using testing::HasSubstr;
using testing::Not;

Launch Script(const std::string& commands) {
  return {.command = {"/bin/sh", "-c", commands}, .environment = {{"PROBE", ZARN_PROBE}}};
}

class TerminalTest : public testing::Test {
 protected:
  // emplace ends the session before it, so a test can start the probe again in a loop. A program
  // that never shows "Ready" must go into session_ directly.
  void Start(const Launch& launch = {{ZARN_PROBE}}) {
    session_.emplace(launch);
    Await("Ready");
  }
  void Await(std::string_view text) {
    EXPECT_TRUE(session_->WaitFor(text)) << "no \"" << text << "\" in\n" << Screen().Text();
  }
  void AwaitColours(Point place, CellColours colours) {
    EXPECT_TRUE(session_->WaitUntil([&] { return Screen().ColoursAt(place) == colours; }));
  }
  const harness::TerminalEmulator& Screen() const { return session_->Screen(); }

  std::optional<TerminalSession> session_;
};

TEST_F(TerminalTest, ShowsGlyphsAndFixedColoursAndThenOnlyWhatChanges) {
  Start();
  // "Ready" stands in the first row and may be seen before the rest has come. The cursor is set
  // after the cells, so its place tells that the picture is complete.
  ASSERT_TRUE(session_->WaitUntil([&] { return Screen().Cursor() == Point{30, 3}; }));
  EXPECT_TRUE(Screen().OnAlternateScreen());
  EXPECT_EQ(Screen().Row(0), "╔═←• Ready");
  EXPECT_EQ(Screen().Row(24), std::string(79, ' ') + '#');
  EXPECT_EQ(Screen().ColoursAt({0, 0}), (CellColours{227, 19}));
  EXPECT_EQ(Screen().ColoursAt({79, 24}), (CellColours{130, 231}));

  const std::size_t before = session_->Output().size();
  session_->Type("a");
  Await("Keys: 61.");
  // The line was "Keys:." with its full stop in column 6, counted from 1. Only " 61." is written
  // from there, and the cursor goes back to {30, 3}, which is 4;31.
  EXPECT_EQ(session_->Output().substr(before), "\033[2;6H\033[38;5;227;48;5;19m 61.\033[4;31H");

  session_->Type("p");
  AwaitColours({79, 24}, {59, 231});
}

TEST_F(TerminalTest, TheLinuxConsoleGetsSixteenColoursAndNothingItDoesNotKnow) {
  Start({.command = {ZARN_PROBE}, .environment = {{"TERM", "linux"}}});
  // DOS has blue in bit 0 of a colour and the console has red there, so the two bits change
  // places: brown 6 becomes 3, yellow 14 becomes 11, blue 1 becomes 4.
  AwaitColours({79, 24}, {3, 15});
  EXPECT_EQ(Screen().ColoursAt({0, 0}), (CellColours{11, 4}));
  EXPECT_THAT(session_->Output(), Not(HasSubstr("\033[>")));
}

TEST_F(TerminalTest, AResizeIsToldAndTheOldPictureClippedOrRepainted) {
  Start();
  session_->Settle();
  session_->Resize({7, 2});
  ASSERT_TRUE(session_->WaitUntil([&] { return !Screen().Cursor(); }));
  session_->Settle();
  EXPECT_EQ(Screen().Text(), "╔═←• Re\nKeys: 7\n");
  session_->Resize({100, 30});
  Await("Keys: 7x2 100x30.");
  Await(std::string(79, ' ') + '#');
  EXPECT_EQ(Screen().Row(0), "╔═←• Ready");
}

// The picture that it shows when it is done meets the new size first; the wait behind it still
// tells.
TEST_F(TerminalTest, AResizeWhileTheProgramIsBusyIsToldWhenItWaits) {
  Start();
  session_->Type("w");
  Await("Keys: 77.");
  session_->Resize({100, 30});
  Await("Keys: 77 100x30.");
}

TEST_F(TerminalTest, ABurstArrivesWholeAndControlKeysAreNoSignals) {
  Start();
  // A terminal usually turns the bytes 3, 13 and 1C into an interrupt, a stop of the output and a
  // quit. Here 13 and 1C are told as keys, 3 leaves no entry, and the probe lives on.
  session_->Type("15.0<Enter>\x03\x13\x1C<+Alt><-Alt><A-x><F1><Esc>a<A-F4>");
  session_->SendBytes("\033");
  Await("Keys: 31 35 2E 30 D 13 1C +Alt -Alt 2D00 3B00 1B 61 6B00 1B.");
}

TEST_F(TerminalTest, IsGivenBackHoweverTheProgramEnds) {
  for (const int signal : {0, SIGTERM, SIGHUP, SIGSEGV, SIGABRT}) {
    SCOPED_TRACE(signal);
    // exec puts the probe in the shell's place, so a signal strikes the probe itself. "before" is
    // written to the ordinary screen and must be seen there again at the end.
    Start(Script("echo before; ulimit -c 0; exec \"$PROBE\""));
    EXPECT_FALSE(session_->TerminalGivenBack());
    signal == 0 ? session_->Type("q") : session_->Signal(signal);
    EXPECT_EQ(session_->WaitForExit(), signal == 0 ? 7 : 128 + signal);
    EXPECT_TRUE(session_->TerminalGivenBack());
    EXPECT_THAT(session_->Output(), HasSubstr("\033[<u"));
    EXPECT_EQ(Screen().Row(0), "before");
  }
}

TEST_F(TerminalTest, AFatalErrorStaysReadable) {
  Start();
  session_->Type("f");
  EXPECT_EQ(session_->WaitForExit(), 1);
  EXPECT_TRUE(session_->TerminalGivenBack());
  EXPECT_EQ(Screen().Row(0), "*Error: on purpose.");
}

TEST_F(TerminalTest, TheReasonForAnAbortStaysReadable) {
  Start(Script("ulimit -c 0; exec \"$PROBE\""));
  session_->Type("o");
  EXPECT_EQ(session_->WaitForExit(), 128 + SIGABRT);
  EXPECT_EQ(Screen().Row(0), "*Error: index 3 outside 0..1.");
}

TEST_F(TerminalTest, ClosingItEndsEvenAProgramThatIgnoresTheHangUp) {
  // An ignored signal stays ignored across exec, so the probe has to notice the lost terminal in
  // another way.
  Start(Script("trap '' HUP; exec \"$PROBE\""));
  session_->HangUp();
  EXPECT_EQ(session_->WaitForExit(), 1);
}

TEST_F(TerminalTest, WithoutOneAFullScreenProgramSaysSo) {
  session_.emplace(Script("\"$PROBE\" </dev/null"));
  EXPECT_EQ(session_->WaitForExit(), 1);
  EXPECT_EQ(Screen().Row(0), "*Error: This program needs a terminal.");
}

TEST_F(TerminalTest, IsGivenBackWhileSuspended) {
  // With job control on, the shell goes on behind Ctrl-Z. fg comes last, so the probe's 7 becomes
  // the status of the script.
  Start(Script("set -m; \"$PROBE\"; echo paused; read -r line; fg"));
  session_->Type("a\x1A");
  Await("paused");
  EXPECT_TRUE(session_->TerminalGivenBack());
  session_->Type("<Enter>");
  Await("Keys: 61.");
  session_->Type("q");
  EXPECT_EQ(session_->WaitForExit(), 7);
  EXPECT_TRUE(session_->TerminalGivenBack());
}

TEST_F(TerminalTest, IsLentToTheUsersShell) {
  Start({.command = {ZARN_PROBE},
         .environment = {{"COMSPEC", "C:\\COMMAND.COM"}, {"SHELL", "/bin/sh"}, {"PS1", "sh>"}}});
  session_->Type("s");
  Await("sh>");
  EXPECT_FALSE(Screen().OnAlternateScreen());
  session_->Type("exit 3<Enter>");
  Await("Keys: 73 status 3.");
  session_->Type("q");
  EXPECT_EQ(session_->WaitForExit(), 7);
  EXPECT_TRUE(session_->TerminalGivenBack());
}

TEST_F(TerminalTest, AStartedTransferSeesEscAndTheOtherKeysAreDropped) {
  Start();
  session_->Type("txy");
  Await("► Waiting");
  session_->Type("z<Up><Esc>");
  Await("Keys: 74 status 5.");
  session_->Type("a");
  // 61 directly behind status 5 proves that x, y, z and the arrow left nothing for the probe.
  Await("status 5 61.");
  EXPECT_TRUE(Screen().OnAlternateScreen());
}

TEST_F(TerminalTest, AResizeRepaintsWhileATransferRuns) {
  Start();
  session_->Type("t");
  Await("► Waiting");
  session_->Resize({90, 25});
  EXPECT_TRUE(session_->WaitUntilGone("Waiting"));
  Await("Ready");
}

TEST_F(TerminalTest, ATransferByItselfCanBeInterruptedUnlessItIsFirm) {
  for (const auto& [option, status] : {std::pair("/WAIT", 128 + SIGINT), std::pair("/FIRM", 5)}) {
    session_.emplace(Launch{{ZARN_PROBE, option}});
    Await("Waiting");
    EXPECT_EQ(Screen().Row(23), "► Waiting");
    session_->Type("<Up>");
    EXPECT_FALSE(session_->WaitForExit(std::chrono::milliseconds(100)));
    // Ctrl-C goes before Esc: /WAIT dies of the interrupt with 130, while /FIRM ignores it and
    // ends at the Esc with 5.
    session_->SendBytes("\x03\033");
    EXPECT_EQ(session_->WaitForExit(), status);
    EXPECT_TRUE(session_->TerminalGivenBack());
  }
}

TEST_F(TerminalTest, TheProgramDirectoryIsFoundThroughPathAndLinks) {
  const harness::TempDirectory home;
  home.Write("suite/ZARN.CFG", "ACCESS_CODE=12345\n");
  std::filesystem::copy_file(ZARN_PROBE, home.Path("suite/PROBE"));
  // Found through PATH as a link, the probe must take the directory of the link's target, where
  // ZARN.CFG lies.
  std::filesystem::create_symlink("suite/PROBE", home.Path("link"));
  Start({.command = {"/bin/sh", "-c", "exec link"}, .environment = {{"PATH", home.Path()}}});
  Await("\\SUITE 12345");
}

}  // namespace
}  // namespace zarn::platform
