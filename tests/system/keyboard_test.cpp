// The built editors: keys typed ahead of the command shell.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

struct Editor {
  const char* program;
  const char* extension;
};

void PrintTo(const Editor& editor, std::ostream* out) { *out << editor.program; }

class KeyboardSystem : public testing::TestWithParam<Editor> {};

TEST_P(KeyboardSystem, KeysTypedAheadOfTheShellAreNotRunAfterIt) {
  const Editor& editor = GetParam();
  harness::EditorSession session(editor.program);
  session.Start();
  session.Expect("<A-f>dSJUNK<Enter>", "sh>");
  // The shell reads a line, and leaves the rest.
  session.Expect("exit<Enter>L", "Setup");
  session.Expect("s<Enter>", std::string("Saving completed: NONAME") + editor.extension);
  EXPECT_FALSE(session.Home().Exists(std::string("JUNK") + editor.extension));
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editors, KeyboardSystem,
                         testing::Values(Editor{"RPT4350", ".ZCF"}, Editor{"XK5530B", ".ZCF"},
                                         Editor{"XK5530A", ".ZCF"}, Editor{"XK7710", ".ST2"}));

}  // namespace
}  // namespace zarn
