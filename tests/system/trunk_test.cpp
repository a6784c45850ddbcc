// The built trunking-unit editor and its transfer program against the simulated board.
#include <gmock/gmock.h>

#include "harness/editor_session.h"
#include "support/hex.h"

namespace zarn {
namespace {

using testing::HasSubstr;
using testing::Not;

// The code fills eight bytes from 84 on, two digits to a byte, with F on the left. The eleven
// digits 18005550199 come back as five F and the number, sixteen hex digits in all.
std::string FirstDialCode(simulator::Line& line) {
  // The span below looks into this bench's memory, so the bench must live until the digits are
  // made.
  const simulator::Bench bench = line.Inspect();
  return support::BytesToHex(std::span(bench.board->memory).subspan(84, 8));
}

std::string Board(simulator::Line& line) {
  return support::BytesToHex(line.Inspect().board->memory);
}

TEST(TrunkSystem, ReadsEditsSavesReloadsPrintsAndWrites) {
  harness::EditorSession session("XK7710");
  session.Start();
  session.Expect("<A-c>r", "5550142");
  session.Expect("", "Transfer completed.");
  session.Expect("18005550199<Enter><A-f>sdepot<Enter>", "Saving completed: DEPOT.ST2");
  session.Quit();

  // The second start names the file and reads no board before the check, so the number must come
  // from the saved DEPOT.ST2.
  session.Start({"depot"});
  session.Expect("", "18005550199");
  session.Expect("<A-p>c<A-c>wy", "Transfer completed.");
  EXPECT_THAT(session.Home().Read("PRINTER.TXT"),
              HasSubstr("| Memory  1      |18005550199     |\r\n"));
  EXPECT_EQ(FirstDialCode(session.Line()), "FFFFF18005550199");
  session.Quit();
}

// A code that is not five digits is never sent, so the board has not refused it.
TEST(TrunkSystem, AMissingOrARefusedCodeAndAnAbsentBoardAreNamed) {
  harness::EditorSession session("XK7710");
  session.Start({}, {{"ZARN_ACCESS_CODE", "7096"}});
  session.Expect("<A-c>wy", "No usable access code");
  session.Expect("", "No access code is set, or it is not five digits");
  session.Expect("", "The board could not be written. Put right the cause, then write it again.");
  EXPECT_EQ(FirstDialCode(session.Line()), "FFFFFFFFF5550142");
  // 11111 has five digits, so it passes the editor's own check and it is the board that turns it
  // down.
  session.Expect("<Enter><A-c>p11111<Enter>wy", "Access code not accepted");
  session.Expect("", "The board could not be written.");
  EXPECT_EQ(FirstDialCode(session.Line()), "FFFFFFFFF5550142");

  session.Line().Change([](simulator::Bench& bench) { bench.board->inquiryReply = '0'; });
  session.Expect("<Enter><A-c>r", "No trunking board found");
}

// An initial file short of the board's lines would send zeros, or bytes moved by a line, into
// every board written.
TEST(TrunkSystem, AnInitialFileShortOfItsLinesIsDamaged) {
  harness::EditorSession delivered("XK7710");
  const std::string initial = delivered.ProgramDir().Read("XK7710.INI");
  const std::string good = initial.substr(0, 20 * 6) + "5550\r\n" + initial.substr(21 * 6);
  const std::string cases[] = {
      "",
      initial.substr(0, 50 * 6),
      initial.substr(0, 40 * 6) + initial.substr(41 * 6),
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged.size());
    harness::EditorSession session("XK7710");
    session.ProgramDir().Write("XK7710.INI", damaged);
    session.Home().Write("FLEET.ST2", good);
    const std::string board = Board(session.Line());
    session.Start();
    session.Expect("", "The initial file cannot be read");
    session.Expect("<Enter><A-c>wy", "NOT written");
    session.Expect("<Enter><A-c>r", "The board could not be read.");
    session.Expect("<Enter><A-f>lfleet<Enter>", "NOT loaded");
    EXPECT_THAT(session.Terminal().Screen().Text(), Not(HasSubstr("completed")));
    EXPECT_EQ(Board(session.Line()), board);
    session.Terminal().Type("<Enter>");
    session.Quit();
  }
}

TEST(TrunkSystem, TheControlCentreStartsIt) {
  harness::EditorSession session("XK7710");
  // The control centre goes beside the editor in the program directory and runs in a terminal of
  // its own. The session lends its directories and is not started itself.
  session.ProgramDir().Install({"HUBT4350"});
  harness::TerminalSession terminal(
      {.command = {session.ProgramDir().Path("HUBT4350")}, .directory = session.Home().Path()});
  terminal.Type("<Down><Enter>");
  ASSERT_TRUE(terminal.WaitFor("Speed dial")) << terminal.Screen().Text();
  // With no name typed the save falls back on NONAME, in the directory the terminal was started
  // in.
  terminal.Type("<A-f>s<Enter>");
  ASSERT_TRUE(terminal.WaitFor("Saving completed"));
  EXPECT_TRUE(session.Home().Exists("NONAME.ST2"));
}

}  // namespace
}  // namespace zarn
