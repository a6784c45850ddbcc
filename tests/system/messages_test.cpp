// What the built editors say when the port's device or a model's initial file is missing.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/editor_session.h"

namespace zarn {
namespace {

using testing::HasSubstr;

struct EditorCase {
  const char* program;
  // On the message line.
  const char* writeFailure;
  const char* readFailure;
};

void PrintTo(const EditorCase& editor, std::ostream* out) { *out << editor.program; }

class MissingDevice : public testing::TestWithParam<EditorCase> {};

// The radio is read on COM1; then Setup chooses COM2, whose device does not exist. A write and a
// read both name the port and the device, and say what is true of the job.
TEST_P(MissingDevice, IsNamedWithItsPort) {
  harness::EditorSession session(GetParam().program);
  session.Start({}, {{"ZARN_COM2", "/dev/nonexistent"}});
  session.Expect("<A-c>r", "Transfer completed.");
  const harness::TerminalEmulator& screen = session.Terminal().Screen();
  for (const auto& [keys, failure] : {std::pair{"<A-u>s2<A-c>wy", GetParam().writeFailure},
                                      {"<Enter><A-c>ry", GetParam().readFailure}}) {
    session.Expect(keys, "The port cannot be used");
    session.Expect("", failure);
    EXPECT_THAT(screen.Text(), HasSubstr("Setup chooses COM2, and the device behind it is"));
    EXPECT_THAT(screen.Text(), HasSubstr("   /dev/nonexistent "));
    EXPECT_THAT(screen.Row(23), HasSubstr(failure)) << keys;
  }
}

constexpr const char* kFailed =
    "The transfer failed. A radio whose write failed must be written again.";
constexpr const char* kBoardFailed =
    "The transfer failed. Check the cable and the port, then try again.";

INSTANTIATE_TEST_SUITE_P(
    , MissingDevice,
    testing::Values(EditorCase{"RPT4350", kFailed, kFailed},
                    EditorCase{"XK5530B", kFailed, kFailed},
                    EditorCase{
                        "XK5530A",
                        "The radio could NOT be written. Check the connection and write "
                        "again.",
                        "The radio could not be read. The data on the screen are unchanged."},
                    EditorCase{"XK7710", kBoardFailed, kBoardFailed}));

class MissingInitialFile : public testing::TestWithParam<const char*> {};

// The data file, the disk and the cable are fine, so only the initial file is named.
TEST_P(MissingInitialFile, IsNamedAloneWhenALoadASaveOrAWriteFails) {
  const std::string program = GetParam();
  harness::EditorSession session(program);
  session.Start();
  session.Expect("<A-f>s<Enter>", "Saving completed: NONAME.ZCF");
  session.Quit();

  std::filesystem::remove(session.ProgramDir().Path(program + "0.INI"));
  session.Start();
  session.Expect("", "The initial file cannot be read");
  session.Expect("<Enter>146.5<Enter><A-c>wy",
                 "NOT written: no usable initial file for this model in the program directory.");
  session.Expect("", "The initial file cannot be read");
  session.Expect("<Enter><A-f>s<Enter>y",
                 "NOT saved: no usable initial file for this model in the program directory.");
  session.Expect("<A-f>l<Enter><Enter>y",
                 "NOT loaded: no usable initial file for its model in the program directory.");
  session.Expect("", "The initial file cannot be read");
}

INSTANTIATE_TEST_SUITE_P(, MissingInitialFile, testing::Values("XK5530B", "XK5530A"));

}  // namespace
}  // namespace zarn
