// What the built editors say when the port's device or a model's initial file is missing.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/editor_session.h"
#include "support/format.h"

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

// Puts a script in place of the transfer program. It answers the timing job with 9999, and runs
// the lines of `job` for any other, with the exchange file as $1.
void ReplaceTransferProgram(const harness::EditorSession& session, const std::string& name,
                            const std::string& job) {
  session.ProgramDir().Write(name,
                             "#!/bin/sh\n"
                             "for word; do\n"
                             "  [ \"$word\" = /JT ] && printf ' 9999\\r\\n' >\"$1\" && exit\n"
                             "done\n" +
                                 job);
  std::filesystem::permissions(session.ProgramDir().Path(name), std::filesystem::perms::owner_all);
}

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

constexpr const char* kFailed = "The transfer failed. The data on the screen are unchanged.";
// Also beside a box that says that the radio and the cable are fine.
constexpr const char* kRadioNotWritten =
    "The radio could NOT be written. Put right the cause, then write it again.";
constexpr const char* kRadioNotRead =
    "The radio could not be read. The data on the screen are unchanged.";

INSTANTIATE_TEST_SUITE_P(, MissingDevice,
                         testing::Values(EditorCase{"RPT4350", kFailed, kFailed},
                                         EditorCase{"XK5530B", kFailed, kFailed},
                                         EditorCase{"XK5530A", kRadioNotWritten, kRadioNotRead},
                                         EditorCase{"XK7710", kFailed, kFailed}));

struct Job {
  const char* keys;
  const char* message;  // what the message line says then
};

struct TransferCase {
  const char* program;
  const char* transferProgram;
  const char* failure;  // what it leaves in the file that it is given first
  std::vector<Job> jobs;
};

void PrintTo(const TransferCase& editor, std::ostream* out) { *out << editor.program; }

class FailedTransfer : public testing::TestWithParam<TransferCase> {};

// "The transfer failed" follows reads, information and transfers that never started as much as
// writes, so it blames neither a write nor the cable.
TEST_P(FailedTransfer, IsTrueOfEveryJob) {
  const TransferCase& editor = GetParam();
  harness::EditorSession session(editor.program);
  ReplaceTransferProgram(session, editor.transferProgram,
                         support::Format("printf '%s\\r\\n' >\"$1\"\n", editor.failure));
  const std::string exchangeFile = session.ProgramDir().Path(
      std::string(editor.program) + (editor.program == std::string("XK7710") ? ".STT" : ".ZCT"));
  session.Start();
  const harness::TerminalEmulator& screen = session.Terminal().Screen();
  for (const Job& job : editor.jobs) {
    // An exchange file that cannot be made: the transfer does not start.
    if (job.keys == std::string("not started")) {
      std::filesystem::remove(exchangeFile);
      std::filesystem::create_directory(exchangeFile);
      session.Expect("<A-c>r", "The transfer was not started");
    } else {
      session.Expect(job.keys, "The transfer failed");
    }
    // The box may come before the transfer's last word.
    const auto blank = [&screen] {
      return screen.Row(23).find_first_not_of(' ') == screen.Row(23).find("ZARN");
    };
    const auto said = [&] {
      if (screen.Shows("Please wait")) return false;
      return *job.message == '\0' ? blank() : screen.Row(23).find(job.message) != std::string::npos;
    };
    EXPECT_TRUE(session.Terminal().WaitUntil(said)) << job.keys << ": " << screen.Row(23);
    session.Terminal().Settle();
    EXPECT_THAT(screen.Row(23), testing::Not(testing::ContainsRegex("[Ww]rit|cable"))) << job.keys;
    EXPECT_TRUE(said()) << job.keys << ": " << screen.Row(23);
    // Up takes the message away.
    session.Terminal().Type("<Enter><Up>");
    ASSERT_TRUE(session.Terminal().WaitUntil(blank));
    ASSERT_TRUE(session.Terminal().WaitUntilGone("The transfer"));
  }
}

constexpr Job kRead{"<A-c>r", kFailed};
constexpr Job kInformation{"<A-c>i", kFailed};
constexpr Job kNotStarted{"not started", kFailed};

INSTANTIATE_TEST_SUITE_P(
    , FailedTransfer,
    testing::Values(
        TransferCase{"RPT4350", "RPT4350C", "*083 Error", {kRead, kInformation, kNotStarted}},
        TransferCase{"XK5530B", "XK5530CL", "*083 Error", {kRead, kInformation, kNotStarted}},
        TransferCase{
            "XK5530A",
            "XK5530CL",
            "*083 Error",
            {{"<A-c>i", ""},
             {"<A-c>r", "The radio could not be read. The data on the screen are unchanged."},
             kNotStarted}},
        TransferCase{"XK7710", "XK7710ST", "83??10", {kRead, kNotStarted}}));

struct PcCase {
  const char* program;
  const char* transferProgram;
  const char* fileFault;  // what the program leaves when it cannot use its file
  const char* firstKeys;  // that change the data, and give a radio a channel to write
  // On the message line.
  EditorCase fileFaultFailure;
  EditorCase otherFailure;
};

void PrintTo(const PcCase& editor, std::ostream* out) { *out << editor.program; }

class FailedOnThePc : public testing::TestWithParam<PcCase> {};

// A program that could not use its file, and one that could not even report that, each have a box
// that names the program directory and its disk, not the radio or the cable. A program that was
// ended from outside has no box.
TEST_P(FailedOnThePc, IsNamedApartFromTheRadio) {
  const PcCase& editor = GetParam();
  harness::EditorSession session(editor.program);
  ReplaceTransferProgram(session, editor.transferProgram,
                         support::Format("case $(cat HOW) in\n"
                                         "  report) printf '%s\\r\\n' >\"$1\" ;;\n"
                                         "  unreported) exit 1 ;;\n"
                                         "  *) kill -9 $$ ;;\n"
                                         "esac\n",
                                         editor.fileFault));
  session.Start();
  session.Terminal().Type(editor.firstKeys);
  const harness::TerminalEmulator& screen = session.Terminal().Screen();
  const struct {
    const char* how;
    const char* box;  // its title
    EditorCase failure;
  } cases[] = {
      {"report", "The transfer program cannot use its files", editor.fileFaultFailure},
      {"unreported", "The transfer program could not report", editor.otherFailure},
      {"killed", "", editor.otherFailure},
  };
  for (const auto& [how, box, failure] : cases) {
    session.ProgramDir().Write("HOW", how);
    for (const auto& [keys, message] :
         {std::pair{"<A-c>ry", failure.readFailure}, {"<A-c>wy", failure.writeFailure}}) {
      SCOPED_TRACE(testing::Message() << how << ", " << keys);
      session.Terminal().Type(keys);
      EXPECT_TRUE(session.Terminal().WaitUntil([&] {
        return !screen.Shows("Please wait") && screen.Row(23).find(message) != std::string::npos;
      })) << screen.Text();
      session.Terminal().Settle();
      EXPECT_THAT(screen.Row(23), HasSubstr(message));
      if (*box == '\0') {
        EXPECT_FALSE(screen.Shows("The transfer program")) << screen.Text();
        session.Terminal().Type("<Up>");
      } else {
        EXPECT_TRUE(screen.Shows(box)) << screen.Text();
        EXPECT_THAT(screen.Text(), testing::Not(testing::ContainsRegex("cable|answer"))) << box;
        session.Terminal().Type("<Enter>");
      }
      ASSERT_TRUE(session.Terminal().WaitUntil([&screen] {
        return screen.Row(23).find_first_not_of(' ') == screen.Row(23).find("ZARN");
      }));
    }
  }
}

constexpr EditorCase kRadioFailure{"", kRadioNotWritten, kRadioNotRead};

INSTANTIATE_TEST_SUITE_P(
    , FailedOnThePc,
    testing::Values(
        PcCase{"RPT4350",
               "RPT4350C",
               "*061 Disk full",
               "155.0125<Enter>",
               {"", kFailed, kFailed},
               kRadioFailure},
        PcCase{"XK5530B",
               "XK5530CL",
               "*061 Disk full",
               "146.5<Enter>",
               {"", kFailed, kFailed},
               kRadioFailure},
        PcCase{"XK5530A", "XK5530CL", "*061 Disk full", "146.5<Enter>", kRadioFailure,
               kRadioFailure},
        PcCase{"XK7710",
               "XK7710ST",
               "61??10",
               "5<Enter>",
               {"", kFailed, kFailed},
               {"", "The board could not be written. Put right the cause, then write it again.",
                "The board could not be read. The data on the screen are unchanged."}}));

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
