// The built editors: keys typed ahead of the command shell, Alt in the middle of an edit, and
// sequences whose bytes come apart or that rxvt sends.
#include <gmock/gmock.h>

#include <thread>

#include "harness/editor_session.h"

namespace zarn {
namespace {

struct Editor {
  const char* program;
  const char* extension;
  const char* value;  // typed into the first cell of the first sheet
  const char* shown;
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

TEST_P(KeyboardSystem, AltEndsAnEditAndOpensTheMenuThatItNames) {
  const Editor& editor = GetParam();
  harness::EditorSession session(editor.program);
  session.Start();
  session.Expect("98765<A-f>", "Command");
  session.Expect("<Esc><Esc>98764<A-q>" + std::string(editor.value) + "<Enter>", editor.shown);
  EXPECT_FALSE(session.Terminal().Screen().Shows("9876"));
  session.Expect("<A-f>sJUNK<A-u>", "Serial port");
  EXPECT_FALSE(session.Home().Exists(std::string("JUNK") + editor.extension));
  // A letter that names no menu of the bar is still one of the menu behind the list.
  session.Expect("s<A-d>", "Monochrome");
}

INSTANTIATE_TEST_SUITE_P(Editors, KeyboardSystem,
                         testing::Values(Editor{"RPT4350", ".ZCF", "155.0125", "155.01250"},
                                         Editor{"XK5530B", ".ZCF", "155.0125", "155.01250"},
                                         Editor{"XK5530A", ".ZCF", "155.0125", "155.01250"},
                                         Editor{"XK7710", ".ST2", "5550142", "5550142"}));

// A slow line or a busy multiplexer may part Esc from the rest of a cursor key. Taken for Esc, it
// would close the box, and its "D" would start the shell from the File menu.
TEST(KeyboardSystem, ACursorKeyWhoseBytesComeApartIsStillOneKey) {
  using namespace std::chrono_literals;
  harness::EditorSession session("RPT4350");
  session.Start();
  session.Expect("<A-f>lXY", "XY");
  session.Terminal().SendBytes("\033");
  const auto sent = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(40ms);
  // The editor waits 50 ms: a machine too busy to keep the gap would test nothing.
  if (std::chrono::steady_clock::now() - sent > 45ms) GTEST_SKIP() << "the gap was not kept";
  session.Terminal().SendBytes("[D");
  session.Expect("Z", "XZY");
  EXPECT_TRUE(session.Terminal().Screen().Shows("File Name (Load)"));
  EXPECT_FALSE(session.Terminal().Screen().Shows("sh>"));
}

// A terminal in newline mode sends Enter as CR LF, and a serial line may part the two: the LF that
// follows would close the field that the CR has opened. rxvt sends Shift with an arrow as ESC [ and
// a small letter, and Alt as Esc in front of the key.
TEST(KeyboardSystem, AnEnterWhoseLineFeedComesApartAndRxvtsKeysAreOneKeyEach) {
  using namespace std::chrono_literals;
  harness::EditorSession session("RPT4350");
  session.Start();
  session.Expect("155.0125<Enter>", "155.01250");
  session.Terminal().SendBytes("\r");
  std::this_thread::sleep_for(10ms);
  session.Terminal().SendBytes("\n");
  session.Terminal().SendBytes("\033[c");
  session.Terminal().Type("<BS><BS><BS>875");
  session.Terminal().SendBytes("\033[d");
  session.Expect("<Del><Del><Del>160<Enter>", "160.01875");
  session.Terminal().SendBytes("\033\033[14~");
  EXPECT_TRUE(session.Terminal().WaitFor("Leave the editor and lose them?"));
}

}  // namespace
}  // namespace zarn
