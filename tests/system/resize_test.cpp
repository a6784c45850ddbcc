// The built editors in a window that changes its size, as one does when a status line comes and
// goes.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

using testing::HasSubstr;

class ResizeSystem : public testing::TestWithParam<const char*> {};

TEST_P(ResizeSystem, TheScreenFollowsTheWindow) {
  harness::EditorSession session(GetParam());
  session.Start({}, {}, {80, 25});
  harness::TerminalSession& terminal = session.Terminal();
  const auto showsSaved = [&](int row) {
    return terminal.WaitUntil(
        [&, row] { return terminal.Screen().Row(row).starts_with(" Saving completed: NONAME."); });
  };
  terminal.Resize({80, 24});
  session.Expect("<A-f>s<Enter>", "Saving completed");
  EXPECT_TRUE(showsSaved(23)) << terminal.Screen().Text();
  terminal.Resize({100, 30});
  EXPECT_TRUE(showsSaved(29)) << terminal.Screen().Text();
  EXPECT_THAT(terminal.Screen().Row(23), testing::Not(HasSubstr("Saving")));
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editors, ResizeSystem,
                         testing::Values("RPT4350", "XK5530B", "XK5530A", "XK7710"));

}  // namespace
}  // namespace zarn
