// Host paths typed into the file-name box of a built editor, whose letters the terminal sends in
// UTF-8.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// The saves put the names to the host as they were typed; the loads find them again, also from
// the aliases of a listing, which keep the letters too.
TEST(TypedPathSystem, KeepsTheLettersThatTheScreenShowsAndRefusesTheOthers) {
  harness::EditorSession session("RPT4350");
  session.Home().MakeDirectory("plain dir/Mäßig");
  session.Start();
  const std::string folder = session.Home().Path("plain dir/Mäßig") + '/';
  const harness::TerminalEmulator& screen = session.Terminal().Screen();

  session.Expect("<A-f>s" + folder + "Größe", "/Mäßig/Größe");
  session.Expect("<Enter>", "Saving completed: GRößE~1.ZCF");
  session.Expect("<A-f>s", "\\PLAIND~1\\MäßIG~1\\GRößE~1.ZCF ");
  session.Expect("Kühl €", "The screen cannot show that character");
  EXPECT_THAT(screen.Row(6), HasSubstr("Kühl "));
  session.Expect("<Enter>", "Saving completed: KüHL~1.ZCF");
  EXPECT_THAT(session.Home().Names("plain dir/Mäßig"), ElementsAre("Größe.ZCF", "Kühl.ZCF"));

  session.Expect("<Enter>146.5<Enter><A-f>l" + folder + "Größe<Enter>", "Load the file");
  session.Expect("y", "Loading completed: GRößE~1.ZCF");
  // Each letter takes one column, so the dates and the frame stay in line.
  session.Expect("<A-f>l*ße<Enter>", "\\MäßIG~1\\*ßE.ZCF ");
  const std::string date = " [A-Z][a-z]{2}-[0-9]{2}-[0-9]{2} [ 1-2][0-9]:[0-9]{2}║ # ";
  EXPECT_THAT(screen.Row(10), ContainsRegex("  ║GRößE~1 \\.ZCF" + date));
  EXPECT_THAT(screen.Row(11), ContainsRegex("  ║KüHL~1  \\.ZCF" + date));
  session.Expect("<Down><Enter>", "Loading completed: KüHL~1.ZCF");
  session.Expect("<A-f>lgrößE~1<Enter>", "Loading completed: GRößE~1.ZCF");
  session.Quit();
}

}  // namespace
}  // namespace zarn
