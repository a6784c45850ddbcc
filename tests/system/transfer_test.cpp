// The built transfer programs, on a terminal, against the simulator on a pseudo-terminal.
#include <gmock/gmock.h>

#include <list>
#include <numeric>

#include "harness/temp_directory.h"
#include "harness/terminal_session.h"
#include "simulator/line.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn {
namespace {

using namespace std::string_literals;
using simulator::Bench;
using simulator::Board;
using simulator::Faults;
using simulator::Radio;
using simulator::RadioKind;
using ::testing::StartsWith;

// Runs each transfer program through /bin/sh with a simulated line as COM1, and judges it by its
// exit status, the files it leaves, its terminal output and the state of the simulator. A Job is
// one such run: its constructor writes the input file and starts the program at once, Finish waits
// for the end and returns the file, and Simulated gives a snapshot of the bench at any time.
// Because the start does not wait, tests can have several Jobs under way together. The command
// lines here are bases to which the tests append further options.
const std::string kIdentify = "RPT4350C JOB /C1:9600,N,8,1 /JI1705,0000 /T9999 /B20";
const std::string kRead = "RPT4350C JOB /C1:9600,N,8,1 /JR1705,0200,,,,0 /T9999 /B20";
const std::string kWrite = "RPT4350C JOB /C1:9600,N,8,1 /JW1705,0200,,,,0 /T9999 /B20";
const std::string kReadBoard = "XK7710ST JOB /IJOB /J02 /A70962 /C1:9600,N,8,1 /B10";
const std::string kWriteBoard = "XK7710ST JOB /IJOB /J03 /A70962 /C1:9600,N,8,1 /B10";
const std::string kSilent = " /S";

// Bytes that count up from the first, so that any block that is lost or misplaced shows.
std::vector<std::uint8_t> Counting(int size, int first) {
  // The modulus is 251 and not 256 so that blocks at round distances differ: counting from 7, byte
  // 0 is 7 and byte 256 is 263 % 251 = 12. A block of 16 bytes comes again only after 16 * 251 =
  // 4016 bytes.
  std::vector<std::uint8_t> bytes(size);
  for (int i = 0; i < size; ++i) bytes[i] = (first + i) % 251;
  return bytes;
}

// One line for each 16 bytes: the address in four digits, the count 10 in hex, then the data, so
// the line for 0x200 begins with 020010. The range is half open, and its length must be a multiple
// of 16, or the last line would run past its end.
std::string DataLines(std::span<const std::uint8_t> memory, int from, int to) {
  std::string text;
  for (int address = from; address < to; address += 16) {
    text += support::FormatHex(address, 4) + "10" +
            support::BytesToHex(memory.subspan(address, 16)) + "\r\n";
  }
  return text;
}

// A board image is 198 bytes, two to a line, which makes 99 lines without addresses. The memory
// passed in may be longer, as kNewMemory is, but not shorter.
std::string BoardLines(std::span<const std::uint8_t> memory) {
  std::string text;
  for (int i = 0; i < 198; i += 2) text += support::BytesToHex(memory.subspan(i, 2)) + "\r\n";
  return text;
}

// This must stay above the two images: they are built from it when the program starts, and globals
// of one file are initialised in the order of their definitions.
const std::vector<std::uint8_t> kNewMemory = Counting(0x1F00, 7);
const std::string kImage = "17050200\r\n" + DataLines(kNewMemory, 0, 0x200);
const std::string kBoardImage = BoardLines(kNewMemory);

Bench Both(Faults faults = {}) {
  return {.radio = Radio(RadioKind::kSeries), .board = Board(), .faults = faults};
}

// For the tests that have to act while a transfer is still under way.
Bench Paced() {
  Bench bench = Both();
  bench.paced = true;
  return bench;
}

// One run of a program, with the bench on COM1 and the file JOB in its directory. It runs through
// the shell, which first carries out the prelude.
class Job {
 public:
  // The shell runs "prelude; exec program", so redirections, limits and terminal modes set by the
  // prelude stay in force, and the exit status is that of the program itself. The default is
  // "true" because a shell rejects a line that begins with a semicolon.
  Job(Bench bench, const std::string& command, const std::string& contents = {},
      const std::string& prelude = "true")
      : line_(std::move(bench)),
        session_(Prepare(prelude + "; exec " + kBin + command, contents)) {}

  // What the program leaves in the file.
  std::string Finish() {
    // A failure that the program could report in a file also ends with 0, so this holds for the
    // fault tests as well. Runs that should end otherwise must call WaitForExit themselves.
    EXPECT_EQ(session_.WaitForExit(), 0) << session_.Screen().Text();
    return directory_.Read("JOB");
  }
  // The count runs from the start of the job, not from this call.
  void WaitForFrames(int count) {
    EXPECT_TRUE(session_.WaitUntil([&] { return support::Count(Simulated().heard) >= count; }));
  }
  Bench Simulated() const { return line_.Inspect(); }
  const harness::TempDirectory& Directory() const { return directory_; }
  harness::TerminalSession& Terminal() { return session_; }

 private:
  static constexpr char kBin[] = "\"$BIN\"/";

  harness::Launch Prepare(const std::string& script, const std::string& contents) const {
    directory_.Write("JOB", contents);
    // COM2 is given a path that does not exist, which is what the "no port" cases rely on.
    return {.command = {"/bin/sh", "-c", script},
            .directory = directory_.Path(),
            .environment = {{"BIN", ZARN_BIN_DIR},
                            {"ZARN_COM1", line_.DevicePath()},
                            {"ZARN_COM2", directory_.Path("no-such-port")}}};
  }

  // The order of these three matters. Prepare uses the directory and the line to launch the
  // session, so both must be built before it; on destruction the session goes first, while its
  // port and its directory still exist.
  harness::TempDirectory directory_;
  simulator::Line line_;
  harness::TerminalSession session_;
};

TEST(Transfer, IdentifiesEachRadioWithNoTerminal) {
  const std::string noTerminal = "exec </dev/null >/dev/null 2>&1";
  // The s suffix keeps the zero bytes; as a plain literal the text would end at the first of them.
  EXPECT_EQ(Job(Both(), kIdentify + kSilent, "", noTerminal).Finish(),
            "17050200\r\n#" + std::string(32, ' ') + "\0\0\0\x03\x02\x02\r\n"s);
  EXPECT_EQ(Job({.radio = Radio(RadioKind::kVariantA, {.pmr = true})},
                "XK5530CL JOB /C1:9600,N,8,1 /JI1327,0000 /S /B10", "", noTerminal)
                .Finish(),
            "13270140\r\n#" + std::string(16, ' ') + "\r\n");
}

TEST(Transfer, ReadsAndWritesOnACleanANoisyAndAStutteringLine) {
  for (const Faults& faults : {Faults{}, Faults{.noise = true}, Faults{.inPieces = true}}) {
    Bench bench = Both(faults);
    bench.radio->memory = Counting(0x1F00, 0);
    // The fill above replaces the whole memory, so the model has to be set after it.
    bench.radio->SetModel({.large = true});
    std::iota(bench.board->memory.begin(), bench.board->memory.end(), 0);
    const std::vector<std::uint8_t>& memory = bench.radio->memory;
    const std::string wholeImage = "17050200\r\n" + DataLines(kNewMemory, 0, 0x1F00);

    // Each Job gets its own copy of the bench, so the four runs do not disturb one another, and
    // the original still holds what the two reads should return.
    Job read(bench, kRead + kSilent);
    Job write(bench, kWrite + kSilent, wholeImage);
    Job readBoard(bench, kReadBoard + kSilent);
    Job writeBoard(bench, kWriteBoard + kSilent, kBoardImage);

    // A read leaves out 0x800 to 0xFFF, although the write below carries the whole range up to
    // 0x1F00.
    EXPECT_EQ(read.Finish(), "17050200\r\n#                \r\n" + DataLines(memory, 0, 0x800) +
                                 DataLines(memory, 0x1000, 0x1F00));
    EXPECT_EQ(write.Finish(), wholeImage);
    EXPECT_EQ(write.Simulated().radio->memory, kNewMemory);
    EXPECT_EQ(readBoard.Finish(), BoardLines(bench.board->memory) + "\r\n\r\n");
    EXPECT_EQ(writeBoard.Finish(), kBoardImage);
    EXPECT_EQ(BoardLines(writeBoard.Simulated().board->memory), kBoardImage);
    for (Job* job : {&read, &write, &readBoard, &writeBoard}) {
      EXPECT_EQ(job->Terminal().Output(), "");
    }
  }
}

TEST(Transfer, EveryFaultEndsInItsReport) {
  const std::string device = "*057\r\nDevice I/O error\r\n";
  const std::string format = "*080\r\nCLONE error(format)\r\n";
  const std::string noEcho = "*081\r\nCLONE error(noecho)\r\n";
  const std::string noReply = "*082\r\nCLONE error(noreply)\r\n";
  // Added behind the /C1 of the base command, it has to win over it. The cases with /A11111
  // replace the /A70962 in the same way.
  const std::string onCom2 = " /C2:9600,N,8,1";
  Board missing;
  missing.inquiryReply = '0';
  Board refusing;
  refusing.refusalReply = '3';
  const std::string onDriveA = "XK7710ST A:JOB /IJOB /J02 /A70962 /C1:9600,N,8,1 /B10";
  // The single quotes keep the shell from taking the backslashes. The name leads to /dev/full,
  // where each write fails for lack of space, while the report still fits into JOB through /IJOB.
  const std::string onFullDisk = "XK7710ST '\\DEV\\FULL' /IJOB /J02 /A70962 /C1:9600,N,8,1 /B10";
  const struct {
    const char* name;
    Bench bench;
    std::string command;
    std::string report;
    std::string prelude = "true";
  } cases[] = {
      {"no port", Both(), kRead + onCom2, "*068\r\nDevice unavailable\r\n"},
      {"no echo", Both({.deadFromEcho = 0}), kIdentify, noEcho},
      {"no radio", {}, kIdentify, noReply},
      {"other model", {.radio = Radio(RadioKind::kVariantB)}, kIdentify, format},
      {"stops midway", Both({.silentFromAnswer = 20}), kRead, noReply},
      {"bad checksum", Both({.badChecksumInAnswer = 20}), kRead, format},
      {"blocks without end", Both({.endlessAnswer = 1}), kRead, format},
      {"port vanishes", Both({.vanishAtFrame = 20}), kRead, device},
      {"cable pulled", Both({.deadFromEcho = 20}), kWrite, noEcho},
      {"changed echo", Both({.changedEcho = 20}), kWrite, format},
      {"port vanishes", Both({.vanishAtFrame = 20}), kWrite, device},
      // A disk with room for the report but not for the image of 5 KiB: by the shell's count
      // the limit is 2 or 4 KiB.
      {"disk full", Both(), kRead, "*061\r\nDisk full\r\n", "ulimit -f 4"},

      {"no port", Both(), kReadBoard + onCom2, "68??10\r\n"},
      {"no echo", Both({.deadFromEcho = 0}), kReadBoard, "81??10\r\n"},
      {"silence", {}, kReadBoard, "82??10\r\n"},
      {"no board", {.board = missing}, kReadBoard, "800?10\r\n"},
      {"code ignored", Both(), kReadBoard + " /A11111", "821?10\r\n"},
      {"code refused", {.board = refusing}, kReadBoard + " /A11111", "801310\r\n"},
      {"stops midway", Both({.silentFromAnswer = 20}), kReadBoard, "821210\r\n"},
      {"lines without end", Both({.endlessAnswer = 5}), kReadBoard, "801210\r\n"},
      {"changed echo", Both({.changedEcho = 20}), kWriteBoard, "801210\r\n"},
      {"no final acknowledgement", Both({.silentFromAnswer = 101}), kWriteBoard, "821210\r\n"},
      {"port vanishes", Both({.vanishAtFrame = 20}), kWriteBoard, "571210\r\n"},
      {"disk full", Both(), onFullDisk, "611210\r\n"},
      {"drive not ready", Both(), onDriveA, "711210\r\n"},
  };
  // Side by side, so that their time-outs pass together.
  std::list<Job> jobs;
  for (const auto& c : cases) {
    // The comparison uses the command before kSilent is added. Reads are given an image too, so a
    // report that did not replace the old contents of JOB would show. A list builds each Job in
    // place and never moves it.
    jobs.emplace_back(c.bench, c.command + kSilent, c.command == kWriteBoard ? kBoardImage : kImage,
                      c.prelude);
  }
  // The jobs were added in the order of the cases, so the front one always belongs to the current
  // case.
  for (const auto& c : cases) {
    EXPECT_EQ(jobs.front().Finish(), c.report) << c.name << ": " << c.command;
    jobs.pop_front();
  }
}

// "/I" takes a path of its own, relative or absolute, and so does the data file.
TEST(Transfer, StatusFileMayBeNamedByAPathBesideTheDataFile) {
  const std::string options = " /J02 /A70962 /C1:9600,N,8,1 /B10 /S";
  const std::string absolute = "XK7710ST \"$PWD/JOB\" \"/I$PWD/SUB/S.TXT\"" + options;
  const std::string relative = "XK7710ST JOB /ISUB/S.TXT" + options;
  Bench bench = Both();
  std::iota(bench.board->memory.begin(), bench.board->memory.end(), 0);
  std::list<Job> jobs;
  for (const std::string& command : {relative, absolute}) {
    // With the first code the read succeeds; with the second the board stays silent and a status
    // is due. That makes two jobs for each command, which the loop below takes off in the same
    // order.
    for (const char* code : {"", " /A11111"}) {
      jobs.emplace_back(bench, command + code, "", "mkdir SUB");
    }
  }
  for (const std::string& command : {relative, absolute}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(jobs.front().Finish(), BoardLines(bench.board->memory) + "\r\n\r\n");
    // A read that succeeds leaves no status file behind.
    EXPECT_THAT(jobs.front().Directory().Names("SUB"), testing::IsEmpty());
    jobs.pop_front();
    EXPECT_EQ(jobs.front().Finish(), "");
    EXPECT_EQ(jobs.front().Directory().Read("SUB/S.TXT"), "821?10\r\n");
    // The list is exact, so a status file that went beside the data file instead of into SUB would
    // fail here.
    EXPECT_THAT(jobs.front().Directory().Names(), testing::ElementsAre("JOB", "SUB"));
    jobs.pop_front();
  }
}

// A name from the shell is the host's: its letters beyond ASCII and, behind "/I" as well, its case.
TEST(Transfer, AHostNameKeepsItsLettersAndItsCase) {
  const std::string command =
      "XK7710ST Müller.st2 /Isub/status.txt /J02 /A70962 /C1:9600,N,8,1 /B10 /S";
  Bench bench = Both();
  std::iota(bench.board->memory.begin(), bench.board->memory.end(), 0);
  std::list<Job> jobs;
  // Both spellings of the directory exist, so a name folded to capitals would find a place in SUB
  // and be noticed there.
  for (const char* code : {"", " /A11111"})
    jobs.emplace_back(bench, command + code, "", "mkdir sub SUB");
  Job& read = jobs.front();
  // JOB stays as empty as it was made, since the command names another data file.
  EXPECT_EQ(read.Finish(), "");
  EXPECT_EQ(read.Directory().Read("Müller.st2"), BoardLines(bench.board->memory) + "\r\n\r\n");
  EXPECT_THAT(read.Directory().Names("sub"), testing::IsEmpty());
  Job& refused = jobs.back();
  EXPECT_EQ(refused.Finish(), "");
  EXPECT_EQ(refused.Directory().Read("sub/status.txt"), "821?10\r\n");
  EXPECT_THAT(refused.Directory().Names("SUB"), testing::IsEmpty());
}

TEST(Transfer, ExitStatusIs1WhenAFailureCannotBeReported) {
  for (const char* command : {"RPT4350C NOWHERE/JOB /S /JT", "XK7710ST /INOWHERE/JOB /S"}) {
    // NOWHERE does not exist, so the program has no place for its report, and the exit status is
    // all that is left to tell of the failure.
    EXPECT_EQ(Job({}, command).Terminal().WaitForExit(), 1) << command;
  }
}

TEST(Transfer, EscapeEndsAReadUnderTheShellAndUnderAnEditor) {
  Job byHand(Paced(), kRead);
  ASSERT_TRUE(byHand.Terminal().WaitFor("Receiving ooo"));
  EXPECT_THAT(byHand.Terminal().Screen().Row(24), StartsWith("Receiving ooo"));
  byHand.Terminal().Type("x<Esc>");
  EXPECT_EQ(byHand.Finish(), "*001\r\nClone terminated\r\n");
  EXPECT_EQ(byHand.Terminal().Screen().Cursor(), (support::Point{0, 23}));
  EXPECT_TRUE(byHand.Terminal().TerminalGivenBack());

  // The terminal is already raw when the program starts, as under an editor. Without -echo the
  // typed Esc would come back as output and break the last check.
  Job byEditor(Paced(), kRead + kSilent, "", "stty raw -echo");
  // With /S nothing appears on the screen to wait for, so the first frame that the simulator hears
  // shows that the read has begun.
  byEditor.WaitForFrames(1);
  byEditor.Terminal().Type("<Esc>");
  EXPECT_EQ(byEditor.Finish(), "*001\r\nClone terminated\r\n");
  EXPECT_EQ(byEditor.Terminal().Output(), "");
}

TEST(Transfer, WriteOutlivesEveryKeyAndTheTerminal) {
  for (const auto& [command, image] : {std::pair{kWrite, kImage}, {kWriteBoard, kBoardImage}}) {
    Job job(Paced(), command, image);
    job.WaitForFrames(2);
    job.Terminal().SendBytes("\x03\x1C\x1A\x1B");  // Ctrl-C, Ctrl-\, Ctrl-Z and Esc
    // The count passes from 2 to 8 only if the write goes on after the keys. The terminal is then
    // taken away as well, and the rest has to arrive without it.
    job.WaitForFrames(8);
    job.Terminal().HangUp();

    EXPECT_EQ(job.Finish(), image);
    const Bench bench = job.Simulated();
    EXPECT_EQ(command == kWrite ? "17050200\r\n" + DataLines(bench.radio->memory, 0, 0x200)
                                : BoardLines(bench.board->memory),
              image);
  }
}

}  // namespace
}  // namespace zarn
