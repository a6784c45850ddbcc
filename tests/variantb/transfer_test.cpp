// Edition B's files and transfers, with a stand-in for the transfer program.
#include <gmock/gmock.h>

#include <filesystem>

#include "scripted_edition.h"
#include "support/text.h"

namespace zarn::variantb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kExchangeFile = "XK5530B.ZCT";

// Builds the answer to an inquiry: 1327 and four version digits, a line end, then # and the
// comment padded to 35 characters, so that the flag bytes start at a fixed offset. "Taxi 7" is
// followed by 29 blanks. With empty flags the text ends at the padding.
std::string Identity(std::string_view version, std::string_view flags) {
  return support::Format("1327%s\r\n#%-35s%s", version, "Taxi 7", flags);
}

// Takes over pc's onSpawn and answers through the exchange file. The handler keeps this object's
// address, so the object must stay where it is and outlive the spawns it serves; a later StandIn
// on the same pc replaces it. The handler looks up identity and memory when it runs, so a test may
// change them between transfers.
struct StandIn {
  StandIn(ScriptedEdition& pc, std::string answer) : identity(std::move(answer)) {
    pc.Programs().onSpawn = [this, &directory = pc.ProgramDir()](const platform::Command& command) {
      const std::string& job = command.arguments.at(2);
      // Timing runs stay out of jobs, so that jobs.back() and exact lists speak of inquiries and
      // transfers alone.
      if (job != "/JT") jobs.push_back(job);
      if (job == "/JT") directory.Write(kExchangeFile, " 9999");
      if (job == "/JI1327,0000") directory.Write(kExchangeFile, identity);
      if (job == "/JI1327,8300") directory.Write(kExchangeFile, "13278300\r\n#Harbour special ");
      if (job.starts_with("/JR")) directory.Write(kExchangeFile, memory);
      if (job.starts_with("/JW")) memory = directory.Read(kExchangeFile);
      // Zero even for an answer such as *082: the editor has to learn of that failure from the
      // file.
      return 0;
    };
  }

  std::string identity;
  std::string memory;
  std::vector<std::string> jobs;
};

// Without the maker's argument all seven identities are refused with the message in the table;
// with it the last four are written all the same.
TEST(EditionBTransfer, WritesOnlyARadioThatCanTakeTheData) {
  const struct {
    std::string identity;
    const char* refusal;
    bool makerWrites;
  } cases[] = {
      {Identity("0300", "\7\2\1\1"), "Rnoee", false},
      {Identity("0300", "\7\1\1\1"), "Reeovr", false},
      {"*082", "Rcerr82", false},
      {Identity("0160", ""), "Runmodel", true},
      {Identity("0400", "\7\3\1\1"), "Runmodel", true},
      {Identity("0300", ""), "Rcierr", true},
      {"*080", "Rcerr", true},
  };
  for (const bool maker : {false, true}) {
    ScriptedEdition pc(kPmrMulti, {maker ? "/RUNDKAM" : "/P1"});
    pc.Type("146.5<Enter>");
    for (const auto& [identity, refusal, makerWrites] : cases) {
      const StandIn radio(pc, identity);
      const bool writes = maker && makerWrites;
      pc.Type("<A-c>wy");
      EXPECT_TRUE(pc.ShowsMessage(writes ? "Rclok" : refusal)) << identity << pc.Picture();
      // A refusal must come before a write is started, so the inquiry is then still the last job.
      EXPECT_EQ(radio.jobs.back(), writes ? "/JW1327,0000,,,,0" : "/JI1327,0000");
      EXPECT_EQ(radio.memory.substr(0, 8), writes ? "13270000" : "");
      pc.Type("z");
    }
  }
}

// On the way out 1207 at 0x0E0 becomes 0D0C, while the four bytes behind it and the editor's own
// image keep their values. A read turns 0D0C back into 1207.
TEST(EditionBTransfer, TheLaterToneUnitsDividersExistOnlyInTheRadio) {
  ScriptedEdition pc(kPmrSimple);
  StandIn radio(pc, Identity("0200", "\x47\1\x10\1"));
  Put(pc.Image(), 0x0E0, "12078A1E0B0D");  // 1000 Hz; then 291.1 / 309.2 Hz, scaled
  pc.Type("146.5<Enter><A-c>wy");
  EXPECT_THAT(radio.jobs, ElementsAre("/JI1327,0000", "/JW1327,0200,,,,0"));
  EXPECT_THAT(radio.memory, StartsWith("13270200\r\n#" + std::string(32, ' ') + "\r\n003010"));
  EXPECT_THAT(radio.memory, HasSubstr("\r\n00E0100D0C8A1E0B0D"));
  EXPECT_EQ(Hex(pc.Image(), 0x0E0, 6), "12078A1E0B0D");

  // The radio now holds another model than the editor, with the pair in question at 0x0E2 instead
  // of 0x0E0, so the read has to bring the model over along with the data.
  MemoryImage held = InitialOf(kPmrMulti)->image;
  Put(held, 0x0E2, "0D0C");
  Put(held, 0x0E6, "9506160C");  // 582.2 / 617.2 Hz, scaled
  radio.memory = WriteDataFile(held, variant::FileUse::kSave, 2);
  pc.Type("<A-c>ry");
  EXPECT_EQ(radio.jobs.back(), "/JR1327,0200,,,,0");
  EXPECT_EQ(Hex(pc.Image(), 0x0E2, 2), "1207");
  EXPECT_EQ(Hex(pc.Image(), 0x0E6, 4), "9506160C");
  EXPECT_THAT(pc.Row(2), HasSubstr("PMR Multi"));
}

TEST(EditionBTransfer, InformationNamesTheUnits) {
  ScriptedEdition pc(kLmrSimple);
  StandIn radio(pc, Identity("0300", "\x62\x5B\x58\2"));
  pc.Type("<A-c>i");
  // The blank after "1,2" matters: a longer list such as 1,2,3 would not match.
  for (const char* text :
       {"Model       PMR Multi", "Version     3.2", "Customized: Harbour special",
        "Comment     Taxi 7", "12.6MHz", "Memory      1,2 ", "Units       OU-37A",
        "OU-245 (SmarTrunk)", "OU-243 (FFSK)", "supplied over volt"}) {
    EXPECT_THAT(pc.Picture(), HasSubstr(text));
  }
  radio.identity = Identity("0200", "\2\x08\1\1");
  pc.Type("<Enter>i");
  for (const char* text : {"Nothing !", "Units       Unknown", "EEPROM Error"}) {
    EXPECT_THAT(pc.Picture(), HasSubstr(text));
  }
  // Version 0150 is accepted without flags, whereas the next test expects 0300 without them to
  // count as damaged.
  radio.identity = Identity("0150", "");
  pc.Type("<Enter>i");
  EXPECT_THAT(pc.Picture(), HasSubstr("Version     1 (Customized)"));
}

int TimingRuns(ScriptedEdition& pc) {
  return static_cast<int>(std::ranges::count_if(
      pc.Programs().spawned, [](const auto& command) { return command.arguments.at(2) == "/JT"; }));
}

// The timing value may be what spoilt the answer, so it is measured again.
TEST(EditionBTransfer, InformationOnADamagedAnswerForgetsTheTimingValue) {
  ScriptedEdition pc(kLmrSimple);
  StandIn radio(pc, Identity("0300", ""));
  pc.Type("<A-c>i");
  EXPECT_TRUE(pc.ShowsMessage("Rcerr") && pc.ShowsBox("Acerr82")) << pc.Picture();
  radio.identity = Identity("0300", "\7\3\1\1");
  pc.Type("<Enter>i");
  EXPECT_TRUE(pc.Shows("Model       LMR Simple")) << pc.Picture();
  // One run for each of the two inquiries; a timing value kept after the damaged answer would
  // leave the count at 1.
  EXPECT_EQ(TimingRuns(pc), 2);
}

TEST(EditionBTransfer, InformationWithoutTheTransferProgramSaysThatTheTransferFailed) {
  ScriptedEdition pc(kLmrSimple);
  const StandIn radio(pc, Identity("0300", "\7\3\1\1"));
  pc.Type("<A-c>i");
  EXPECT_TRUE(pc.Shows("Model       LMR Simple")) << pc.Picture();
  // The first inquiry has worked, so what fails now is the start of the program alone.
  pc.Programs().onSpawn = [](const platform::Command&) { return platform::RunError::kCannotStart; };
  pc.Type("<Enter>i");
  EXPECT_TRUE(pc.ShowsMessage("Rcerr") && pc.ShowsBox("Enoprog")) << pc.Picture();
}

TEST(EditionBFiles, TheBrowserTellsFilesApartAndABadOneChangesNothing) {
  ScriptedEdition pc(kLmrSimple);
  std::string file = InitialFile(kPmrMulti);
  // The comment starts at offset 11, behind eight digits, the line end and #. Six characters
  // replace six, so nothing behind them shifts.
  file.replace(11, 6, "Taxi 7");
  // Cuts out one whole data line: 6 digits of address and count, 32 for its 16 bytes and 2 for the
  // line end make 40. The heading stays intact, so the browser still shows the comment and the gap
  // comes to light on loading.
  pc.StartDir().Write("A.ZCF", file.erase(file.find("00A010"), 40));
  pc.StartDir().Write("B.ZCF", Identity("0100", ""));
  pc.StartDir().Write("C.ZCF", "17050200\r\n#");
  pc.StartDir().Write("D.ZCF", "Dear Sir");
  const std::string before = Hex(pc.Image(), 0, 0x1000);
  pc.Type("<A-f>l<Enter>");
  for (const char* text : {"# Taxi 7", "? ZR-P33/P43 Rev.1.x", "? ZR-T4350", " --------"}) {
    EXPECT_THAT(pc.Picture(), HasSubstr(text));
  }
  pc.Type("<Enter>");
  EXPECT_TRUE(pc.ShowsMessage("Rsmap"));
  EXPECT_EQ(Hex(pc.Image(), 0, 0x1000), before);
}

TEST(EditionBFiles, AFileOfManyMegabytesIsDamagedData) {
  ScriptedEdition pc(kLmrSimple);
  pc.StartDir().Write("HUGE.ZCF", InitialFile(kLmrSimple));
  // The file grows to 8388609 bytes, with zeros behind a valid beginning, so it is the added tail
  // that has to get it refused.
  std::filesystem::resize_file(pc.StartDir().Path("HUGE.ZCF"), (8 << 20) + 1);
  const std::string before = Hex(pc.Image(), 0, 0x1000);
  pc.Type("<A-f>lhuge<Enter>");
  EXPECT_TRUE(pc.ShowsMessage("Rdpaterr"));
  EXPECT_EQ(Hex(pc.Image(), 0, 0x1000), before);
}

TEST(EditionBFiles, WithoutItsInitialFileAModelIsNeitherSavedWrittenNorChosen) {
  ScriptedEdition pc(kLmrSimple);
  pc.ProgramDir().Write("XK5530B0.INI", "");
  pc.Open<Program>();
  EXPECT_TRUE(pc.ShowsBox("Einierr"));
  pc.Type("<Enter>146.5<Enter><A-c>wy");
  EXPECT_TRUE(pc.ShowsMessage("Rcwini") && pc.ShowsBox("Einierr"));
  // The write is refused before even an inquiry is started.
  EXPECT_THAT(pc.Programs().spawned, testing::IsEmpty());
  pc.Type("<Enter><A-f>s<Enter>");
  EXPECT_TRUE(pc.ShowsMessage("Rfwini"));

  // The next model down has its file, so saving and loading work there. Going back must then fail
  // and leave the model and the frequency, 146.5 held as the digits 146500, as they were.
  pc.Type("<Esc><Esc><A-m><Down><Enter>y<A-f>s<Enter><A-f>lnoname<Enter>");
  EXPECT_TRUE(pc.Shows("Loading completed"));
  pc.Type("<A-m><Up><Enter>y");
  EXPECT_TRUE(pc.ShowsBox("Einierr"));
  EXPECT_EQ(Hex(pc.Image(), 0x350, 3), "146500");
  EXPECT_TRUE(pc.Image().Get(kMulti));
}

}  // namespace
}  // namespace zarn::variantb
