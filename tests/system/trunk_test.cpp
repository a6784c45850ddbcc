// The built trunking-unit editor and its transfer program against the simulated board.
#include <gmock/gmock.h>

#include "harness/editor_session.h"
#include "support/hex.h"

namespace zarn {
namespace {

using testing::HasSubstr;

std::string FirstDialCode(simulator::Line& line) {
  const simulator::Bench bench = line.Inspect();
  return support::BytesToHex(std::span(bench.board->memory).subspan(84, 8));
}

TEST(TrunkSystem, ReadsEditsSavesReloadsPrintsAndWrites) {
  harness::EditorSession session("XK7710");
  session.Start();
  session.Expect("<A-c>r", "5550142");
  session.Expect("", "Transfer completed.");
  session.Expect("18005550199<Enter><A-f>sdepot<Enter>", "Saving completed: DEPOT.ST2");
  session.Quit();

  session.Start({"depot"});
  session.Expect("", "18005550199");
  session.Expect("<A-p>c<A-c>wy", "Transfer completed.");
  EXPECT_THAT(session.Home().Read("PRINTER.TXT"),
              HasSubstr("| Memory  1      |18005550199     |\r\n"));
  EXPECT_EQ(FirstDialCode(session.Line()), "FFFFF18005550199");
  session.Quit();
}

TEST(TrunkSystem, ARefusedCodeAndAnAbsentBoardAreNamed) {
  harness::EditorSession session("XK7710");
  session.Start();
  session.Expect("<A-c>p11111<Enter>wy", "Access code not accepted");
  session.Expect("", "The board could not be written.");
  EXPECT_EQ(FirstDialCode(session.Line()), "FFFFFFFFF5550142");

  session.Line().Change([](simulator::Bench& bench) { bench.board->inquiryReply = '0'; });
  session.Expect("<Enter><A-c>r", "No trunking board found");
}

TEST(TrunkSystem, TheControlCentreStartsIt) {
  harness::EditorSession session("XK7710");
  session.ProgramDir().Install({"HUBT4350"});
  harness::TerminalSession terminal(
      {.command = {session.ProgramDir().Path("HUBT4350")}, .directory = session.Home().Path()});
  terminal.Type("<Down><Enter>");
  ASSERT_TRUE(terminal.WaitFor("Speed dial")) << terminal.Screen().Text();
  terminal.Type("<A-f>s<Enter>");
  ASSERT_TRUE(terminal.WaitFor("Saving completed"));
  EXPECT_TRUE(session.Home().Exists("NONAME.ST2"));
}

}  // namespace
}  // namespace zarn
