// Whatever an editor reads is refused with a message and without harm, or can be worked with.
#include <algorithm>

#include "robustness/subject.h"
#include "simulator/samples.h"
#include "support/hex.h"
#include "support/text.h"

namespace zarn::robustness {
namespace {

using support::Count;

constexpr int kRounds = 24;

// The file tests damage a fresh copy of a good file in each round, so damage never piles up.
// refused_ counts the refusals, and a count of 0 fails the data and exchange file tests, since
// their damage would have gone unnoticed.
class DamagedInput : public Mistreated {
 protected:
  std::string Damaged(std::string file) {
    // The first lines are few, but say the most.
    const int at = Random(Random(3) == 0 ? std::min(Count(file), 60) : Count(file));
    // The cases cut the end off, take bytes out, repeat a piece, change one byte to anything or to
    // a hex digit, or cut behind a whole line. A changed hex digit can leave a line readable, so
    // that its value is put to the test. The file must not be empty.
    switch (Random(6)) {
      case 0: return file.substr(0, at);
      case 1: return file.erase(at, 1 + Random(50));
      case 2: return file.insert(at, file.substr(Random(Count(file)), 1 + Random(50)));
      case 3: return file.replace(at, 1, 1, static_cast<char>(Random(256)));
      case 4: return file.replace(at, 1, 1, support::kHexDigits[Random(16)]);
      // Without a newline up to this place, npos + 1 is 0 and the file comes out empty.
      default: return file.substr(0, file.rfind('\n', at) + 1);
    }
  }

  std::string Data() const { return pc_.Hex({0, pc_.Image().Size()}); }
  // A question is answered with y, and the editor is asked about one only while it runs. Callers
  // wrap this in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT leaves just this function.
  void Confirm(std::string_view keys) {
    pc_.Type(keys);
    if (!pc_.ExitStatus() && pc_.Editor().questions.Asking()) pc_.Type("y");
    ASSERT_FALSE(pc_.ExitStatus()) << pc_.ConsoleText();
  }
  bool Complains() const { return !support::Trim(pc_.Row(23).substr(0, 20)).empty(); }

  // Printing draws every row of every sheet.
  void DrawEverySheet() {
    GoHome();
    pc_.Type("<A-p>a");
    ASSERT_FALSE(pc_.ExitStatus()) << pc_.ConsoleText();
  }

  void ExpectTakenOrRefused(std::string_view keys, std::string_view success) {
    const std::string before = Data();
    ASSERT_NO_FATAL_FAILURE(Confirm(keys));
    if (pc_.Shows(success)) return DrawEverySheet();
    EXPECT_TRUE(Complains()) << pc_.Picture();
    // Compared as a bool, so that a failure prints the picture and not two whole images.
    EXPECT_TRUE(before == Data()) << pc_.Picture();
    ++refused_;
    GoHome();
  }

  void Scramble() {
    if (bench_.board) std::ranges::generate(bench_.board->memory, [this] { return Random(256); });
    simulator::Radio& radio = *bench_.radio;
    // A copy and not a reference, as it has to keep the bytes that are overwritten in radio next.
    const simulator::Radio sound = radio;
    std::ranges::generate(radio.memory, [this] { return Random(256); });
    for (const support::Block block : GetParam().checkedBytes) {
      support::Memory(radio.memory).Restore(sound.memory, block);
    }
    radio.SetModel(sound.Model());
    if (sound.Model().extendedText) simulator::SealExtendedText(radio.memory);
  }

  int refused_ = 0;
};

TEST_P(DamagedInput, DataFiles) {
  ASSERT_NO_FATAL_FAILURE(Open(true));
  const editor::DataFiles& files = pc_.Editor().files;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    ASSERT_FALSE(pc_.Editor().environment.pc.drives.WriteFile(
        files.PathOf("BAD" + files.Extension()), Damaged(readAnswer_),
        platform::FileMode::kBinary));
    // Through the browser, whose side panel reads the file too.
    ExpectTakenOrRefused("<A-f>l<Enter><Enter>", "Loading completed");
  }
  EXPECT_GT(refused_, 0);
}

TEST_P(DamagedInput, ExchangeFilesAndIdentifyAnswers) {
  ASSERT_NO_FATAL_FAILURE(Open());
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    readAnswer_ = Damaged(BenchFile());
    ExpectTakenOrRefused("<A-c>r", "Transfer completed");
  }
  // The read answer must be good again, or a refusal could come from it and not from the identify
  // answer.
  readAnswer_ = BenchFile();
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    identifyAnswer_ = Damaged(IdentifyAnswer());
    ASSERT_NO_FATAL_FAILURE(Confirm(round % 2 == 0 ? "<A-c>i" : "<A-c>w"));
    GoHome();
    ExpectTakenOrRefused("<A-c>r", "Transfer completed");
  }
  EXPECT_GT(refused_, 0);
}

TEST_P(DamagedInput, SettingsFiles) {
  ASSERT_NO_FATAL_FAILURE(Open());
  pc_.Type("<A-F4>y");
  const std::string name = GetParam().program + ".ENV";
  const std::string sound = pc_.ProgramDir().Read(name);
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    std::string file = Damaged(sound);
    // Every second round also strikes one of the first ten bytes, whatever Damaged has done.
    if (round % 2 == 0 && !file.empty()) file[Random(std::min(Count(file), 10))] = Random(256);
    pc_.ProgramDir().Write(name, file);
    (pc_.*GetParam().open)({});
    ASSERT_FALSE(pc_.ExitStatus()) << pc_.ConsoleText();
    pc_.Type("<A-u>d<Esc>s<Esc>");
  }
}

TEST_P(DamagedInput, WellFormedImagesOfRandomBytes) {
  for (int round = 0; round < 3 && !HasFailure(); ++round) {
    Scramble();
    // Has to follow Scramble, whose bytes it is to carry.
    readAnswer_ = BenchFile();

    ASSERT_NO_FATAL_FAILURE(Open(true));
    ASSERT_NO_FATAL_FAILURE(DrawEverySheet());
    // TypeAtRandom returns how far the count goes on, so the walk may end a little past 1000.
    for (int typed = 0; typed < 1000 && !HasFailure();) typed += TypeAtRandom();
    if (!HasFailure()) ExpectSavedDataToLoadAndSaveAlike();
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, DamagedInput, testing::ValuesIn(Subjects()), SubjectName);

}  // namespace
}  // namespace zarn::robustness
