// Host paths typed into the file-name box of a built editor, whose letters the terminal sends in
// UTF-8.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The saves put the names to the host as they were typed; the loads find them again, also from
// the aliases of a listing.
TEST(TypedPathSystem, KeepsTheLettersThatTheScreenShowsAndRefusesTheOthers) {
  harness::EditorSession session("RPT4350");
  session.Home().MakeDirectory("plain dir/Mäßig");
  session.Start();
  const std::string folder = session.Home().Path("plain dir/Mäßig") + '/';
  const harness::TerminalEmulator& screen = session.Terminal().Screen();

  session.Expect("<A-f>s" + folder + "Größe", "/Mäßig/Größe");
  session.Expect("<Enter>", "Saving completed");
  session.Expect("<A-f>sKühl €", "The screen cannot show that character");
  EXPECT_THAT(screen.Row(6), HasSubstr("Kühl "));
  session.Expect("<Enter>", "Saving completed");
  EXPECT_THAT(session.Home().Names("plain dir/Mäßig"), ElementsAre("Größe.ZCF", "Kühl.ZCF"));

  session.Expect("<Enter>146.5<Enter><A-f>l" + folder + "Größe<Enter>", "Load the file");
  session.Expect("y", "Loading completed");
  session.Expect("<A-f>l<Enter><Down><Enter>", "Loading completed: K__HL~1.ZCF");
  session.Quit();
}

}  // namespace
}  // namespace zarn
