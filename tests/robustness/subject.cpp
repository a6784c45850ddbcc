/*
 * Drives an editor with weighted random keys while a simulated radio answers in place of its
 * transfer program. Subjects lists the programs and models to try, and the Mistreated constructor
 * prepares the bench, the replies drawn from it and a nest of directories. Open starts the editor,
 * records its directory and reads the bench in; it has to come before TypeAtRandom, which compares
 * against that directory. Spawned commands come back through Transfer, which puts a prepared reply
 * into the exchange file.
 */
#include "robustness/subject.h"

#include <algorithm>
#include <filesystem>

#include "harness/key_script.h"
#include "series/program.h"
#include "simulator/samples.h"
#include "support/format.h"
#include "support/hex.h"
#include "support/text.h"
#include "trunk/program.h"
#include "varianta/program.h"
#include "variantb/program.h"

namespace zarn::robustness {
namespace {

using harness::ScriptedEditor;
using support::Count;

// The record format in BenchFile spells this length as the literal 10, hexadecimal for 16, so the
// two have to change together.
constexpr int kLineBytes = 16;

// No slash and no colon: with those, a typed name could lead out of the test's directory.
constexpr std::string_view kCharacters =
    "01234567890123456789..  ynynabcdefghijklmnopqrstuvwxyzABCDEFGILNO*+-#<|?`@%~\"";

constexpr struct {
  int weight;
  std::string_view keys;
} kKeys[] = {
    {60, "<Down>"},
    {30, "<Up>"},
    {60, "<Right>"},
    {35, "<Left>"},
    {70, "<Enter>"},
    {35, "<Esc>"},
    {40, " "},
    {20, "<BS>"},
    {10, "<PgDn>"},
    {10, "<PgUp>"},
    {10, "<S-PgDn>"},
    {4, "<S-PgUp>"},
    {3, "<Home>"},
    {5, "<Ins>"},
    {5, "<Del>"},
    {3, "<F1>"},
    {5, "<F8>"},
    {5, "<F9>"},
    {2, "<S-Right>"},
    {2, "<S-Left>"},
    {1, "<A-f>"},
    {2, "<A-s>"},
    {1, "<A-c>"},
    {1, "<A-m>"},
    {1, "<A-u>"},
    {1, "<A-F4>n"},
    {1, "<+Alt><-Alt>"},
    {1, "<+Shift><S-PgDn><Down><-Shift>"},
    {12, "155.0125<Enter>"},
    {4, "88.5<Enter>"},
    {4, "1048.3<Enter>"},
    {3, "99999999<Enter>"},
    {3, "0<Enter>"},
    {6, "Fleet 7<Enter>"},
    {8, "<Right*5>"},
    {4, "<Down*7>"},
};

// Matching by prefix lets RPT4350 take RPT4350L.INI as well as RPT4350.OVL. A missing directory
// throws.
std::vector<std::string> FilesOf(const std::string& program) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZARN_BIN_DIR)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(program) && (name.ends_with(".OVL") || name.ends_with(".INI"))) {
      files.push_back(name);
    }
  }
  return files;
}

// So deep that the file-name box offers only the name for editing, and not its directories.
std::string SandboxPath() {
  std::string path;
  for (int level = 0; level < 9; ++level) path += "SANDBOX/";
  return path;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Gives fifteen subjects: XK7710 without a model, three programs in four models each, and editionA
// in two more. The empty models of the three are filled in by add, on a copy.
std::vector<Subject> Subjects() {
  constexpr support::Block kIdentity{0x000, 4};
  constexpr support::Block kTextSignature{0x17A0, 0x60};
  const Subject series{
      "RPT4350", "", &ScriptedEditor::Open<series::Program>, {kIdentity, {0x7F8, 8}, {0x1EF8, 8}}};
  const Subject editionB{
      "XK5530B", "", &ScriptedEditor::Open<variantb::Program>, {kIdentity, {0x7F8, 8}, {0xFF8, 8}}};
  const Subject editionA{"XK5530A",
                         "",
                         &ScriptedEditor::Open<varianta::Program>,
                         {kIdentity, {0x0FC, 4}, {0x500, 8}, kTextSignature}};

  std::vector<Subject> subjects = {{"XK7710", "", &ScriptedEditor::Open<trunk::Program>}};
  const auto add = [&](Subject subject, const char* model) {
    subject.model = model;
    subjects.push_back(subject);
  };
  for (const char* model : {"lmr,small", "lmr,large", "pmr,small", "pmr,large"}) {
    for (const Subject& subject : {series, editionB, editionA}) add(subject, model);
  }
  for (const char* model : {"lmr,large,text", "pmr,large,text"}) add(editionA, model);
  return subjects;
}

// GoogleTest accepts only letters, digits and underscores here, so the result is like
// RPT4350_lmr_small. The name also seeds the random keys: renaming a subject changes its run, and
// keeping the name repeats it.
std::string SubjectName(const testing::TestParamInfo<Subject>& info) {
  std::string name = info.param.program + "_" + info.param.model;
  std::ranges::replace(name, ',', '_');
  return name;
}

// Members are set up in the order of their declaration. Both answers are built from bench_, so it
// has to stand before them in the class.
Mistreated::Mistreated()
    : pc_(FilesOf(GetParam().program)),
      bench_(*simulator::SampleBench(GetParam().program, ZARN_BIN_DIR, GetParam().model)),
      readAnswer_(BenchFile()),
      identifyAnswer_(IdentifyAnswer()) {
  const std::string seed = SubjectName({GetParam(), 0});
  std::seed_seq sequence(seed.begin(), seed.end());
  random_.seed(sequence);
  pc_.Config().printer = "/dev/null";
  pc_.StartDir().MakeDirectory(SandboxPath() + "INNER");
  pc_.Programs().onSpawn = [this](const platform::Command& command) { return Transfer(command); };
}

// A failed assertion returns from Open alone, and its caller goes on. TypeAtRandom therefore looks
// at the exit status again before it asks for the current sheet.
void Mistreated::Open(bool makerMode) {
  std::vector<std::string> arguments = {SandboxPath()};
  std::ranges::replace(arguments[0], '/', '\\');
  if (makerMode) arguments.emplace_back("/RUNDKAM");
  (pc_.*GetParam().open)(arguments);
  ASSERT_FALSE(pc_.ExitStatus()) << pc_.ConsoleText();
  sandbox_ = pc_.Editor().files.Directory();
  ASSERT_TRUE(sandbox_.path.ends_with("SANDBOX"));
  pc_.Type("<A-c>r");
  ASSERT_TRUE(pc_.ShowsMessage("Rclok")) << pc_.Picture();
}

// The first four bytes become eight hexadecimal digits and the rest follows the # as it is, so the
// identity needs at least four bytes.
std::string Mistreated::IdentifyAnswer() const {
  const std::string identity = bench_.radio->Identity();
  return support::BytesToHex(AsBytes(identity).first(4)) + "\r\n#" + identity.substr(4) + "\r\n";
}

// XK7710 gets bare lines of two bytes, which needs a memory of even size. The others get a header
// and then lines of address, length and data: the one for 0040 begins with 004010. Their ranges
// have to be multiples of sixteen, or the last line runs past the range.
std::string Mistreated::BenchFile() const {
  std::string file;
  if (GetParam().program == "XK7710") {
    for (int at = 0; at < Count(bench_.board->memory); at += 2) {
      file += support::BytesToHex(std::span(bench_.board->memory).subspan(at, 2)) + "\r\n";
    }
    return file;
  }
  const simulator::Radio& radio = *bench_.radio;
  const int commentLength = simulator::MapOf(radio.Kind()).comment.size;
  // Eleven characters are the eight digits, the line end and the #. The function is called because
  // identifyAnswer_ does not exist yet while the constructor builds readAnswer_.
  file = IdentifyAnswer().substr(0, 11) + support::Repeat(' ', commentLength) + "\r\n";
  for (const support::Block range : RangesOf(radio.Kind(), radio.Model())) {
    for (int at = range.byte; at < range.End(); at += kLineBytes) {
      file += support::Format("%04X10%s\r\n", at,
                              support::BytesToHex(std::span(radio.memory).subspan(at, kLineBytes)));
    }
  }
  return file;
}

// The first argument names the exchange file. A job that matches none of these words leaves that
// file untouched and still ends with status 0.
int Mistreated::Transfer(const platform::Command& command) {
  const std::string& exchange = command.arguments.at(0);
  for (const std::string& word : command.arguments) {
    if (word == "/JT") pc_.ProgramDir().Write(exchange, " 9999\r\n");
    if (word.starts_with("/JI")) pc_.ProgramDir().Write(exchange, identifyAnswer_);
    if (word.starts_with("/JR") || word == "/J02") pc_.ProgramDir().Write(exchange, readAnswer_);
  }
  return 0;
}

int Mistreated::TypeAtRandom() {
  int total = 0;
  for (const auto& choice : kKeys) total += choice.weight;
  // What is left over, a quarter of all, goes to single characters.
  int lot = Random(total * 4 / 3);
  // Weights are taken off lot in table order until it falls below 0: a lot of 75 loses 60, then
  // 30, and stops at the Up key. The weights add up to 467 and lots run to 621, so those from 467
  // on pass the whole table and pick a single character.
  const auto* choice = std::ranges::find_if(kKeys, [&](auto c) { return (lot -= c.weight) < 0; });
  const std::string_view keys =
      choice == std::end(kKeys) ? kCharacters.substr(Random(Count(kCharacters)), 1) : choice->keys;
  pc_.Type(keys);

  // Leaving the editor is fine with status 0, and it is started again in either mode. One that has
  // wandered out of the sandbox is put back, so that later file names are taken there again.
  if (pc_.ExitStatus()) {
    EXPECT_EQ(pc_.ExitStatus(), 0) << pc_.ConsoleText() << pc_.Picture();
    Open(Random(2) == 0);
  } else if (!pc_.Editor().files.Directory().path.starts_with(sandbox_.path)) {
    GoHome();
    pc_.Editor().files.SetDirectory(sandbox_);
  }
  if (!pc_.ExitStatus()) visited_.insert(pc_.Current().defined.id);
  return Count(harness::ParseKeys(keys));
}

void Mistreated::GoHome() {
  const bool inField = pc_.Console().ShownCursor().shape != platform::CursorShape::kHidden;
  if (inField || pc_.Editor().messages.BoxOpen()) pc_.Type("<Esc>");
  pc_.Editor().control.BackToHomeAction();
}

void Mistreated::ExpectSavedDataToLoadAndSaveAlike() {
  const auto save = [this] {
    GoHome();
    pc_.Type("<A-f>sCHECK<Enter>");
    // At the second save the name CHECK is taken, and the question has to be answered before the
    // file is written.
    if (pc_.Editor().questions.Asking()) pc_.Type("y");
    EXPECT_TRUE(pc_.Shows("Saving completed")) << pc_.Picture();
    const editor::DataFiles& files = pc_.Editor().files;
    return *pc_.Editor().environment.pc.drives.ReadFile(files.PathOf(files.CurrentName()),
                                                        platform::FileMode::kBinary);
  };
  const std::vector<std::string> first = support::SplitLines(save());
  pc_.Type("<A-f>lCHECK<Enter>");
  ASSERT_TRUE(pc_.Shows("Loading completed")) << pc_.Picture();
  const std::vector<std::string> second = support::SplitLines(save());
  // Equal counts come first, so that the index below stays within second. Comparing line by line
  // then reports one difference instead of two whole files.
  ASSERT_EQ(first.size(), second.size());
  for (int line = 0; line < Count(first); ++line) ASSERT_EQ(first[line], second[line]);
}

}  // namespace zarn::robustness
