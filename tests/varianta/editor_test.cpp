// Edition A as a whole, with a stand-in for its transfer program.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/scripted_editor.h"
#include "varianta/ids.h"
#include "varianta/images.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"
#include "varianta/program.h"

namespace zarn::varianta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// One cell to edit and what must follow. The address and the hex bytes need not cover just the
// cell: some cases include neighbouring bytes to show that these stay or change along.
struct KeyCase {
  editor::ItemId id;
  int row;
  const char* keys;
  const char* shown;
  int address;
  std::string_view bytes;
};

// Holds a scripted PC on which the edition runs. Open starts it on given data, Check types into
// cells, and Connect supplies the radio, which has to be in place before a communication command
// is typed.
class EditionA : public testing::Test {
 protected:
  // Starts on these data, with the first channel in use.
  void Open(ImageRecord record, std::vector<std::string> options = {}) {
    UseChannel(record.memory, 0);
    // Normalised against the initial data of the record's own model, so that the test starts from
    // an image with valid fields.
    NormaliseImage(record.memory, InitialOf(ModelOf(record.memory)).record.memory);
    pc_.StartDir().Write("TEST.ZCF", WriteDataFile(record, FileUse::kSave));
    // The name comes after the options and has no extension; the program finds TEST.ZCF by it.
    options.emplace_back("test");
    pc_.Open<Program>(options);
  }

  // All cases run in order on the same data, so the bytes expected of one include what earlier
  // cases left there. A new case in the middle can change those behind it.
  void Check(const std::vector<KeyCase>& cases) {
    for (const KeyCase& test : cases) {
      SCOPED_TRACE(std::to_string(test.id) + ": " + test.keys);
      pc_.GoTo(test.id, test.row);
      pc_.Type(test.keys);
      EXPECT_EQ(pc_.CellText(), test.shown);
      EXPECT_EQ(pc_.Hex({test.address, support::Count(test.bytes) / 2}), test.bytes);
    }
  }

  // The radio gives this identify answer, and takes whatever is written.
  void Connect(const std::string& identity) {
    // The handler outlives this call, so it keeps its own copy of the identity. Calling Connect
    // again replaces the radio.
    pc_.Programs().onSpawn = [this, identity](const platform::Command& command) {
      const auto has = [&](std::string_view job) {
        return std::ranges::any_of(command.arguments,
                                   [&](const std::string& word) { return word.starts_with(job); });
      };
      // The 9999 given here as the timing value turns up as /T9999 in later commands.
      if (has("/JT")) pc_.ProgramDir().Write("XK5530A.ZCT", " 9999\r\n");
      if (has("/JI")) pc_.ProgramDir().Write("XK5530A.ZCT", identity);
      // The editor has put the data for the radio into this file before the program starts, so it
      // is read at that moment. Until a write job runs, written_ stays empty.
      if (has("/JW")) written_ = pc_.ProgramDir().Read("XK5530A.ZCT");
      return 0;
    };
  }

  // One initial file for each of the four models; tests empty one to make its model unavailable.
  harness::ScriptedEditor pc_{
      {"XK5530A.OVL", "XK5530A0.INI", "XK5530A1.INI", "XK5530A2.INI", "XK5530A3.INI"}};
  std::string written_;
};

class EveryModelOfA : public EditionA, public testing::WithParamInterface<int> {};

// Each model once plain and once with an extended area, which in Simple is another modification.
TEST_P(EveryModelOfA, HasEveryCellListAndHelpPage) {
  // Half the parameter is the model and its remainder the kind of image: 5 is model 2 with an
  // extended area.
  const variant::Model model = variant::Model::FromIndex(GetParam() / 2);
  if (GetParam() % 2 == 0) {
    Open(BlankImage(model), {"/RUNDKAM"});
  } else {
    Open(ExtendedImage(model, model.multi ? kTablesSignature : "Another"));
  }
  pc_.VisitEverything({item::kMarks});
}

// Four models in two kinds make the eight values.
INSTANTIATE_TEST_SUITE_P(, EveryModelOfA, testing::Range(0, 8));

// Frequencies are three bytes of decimal digits, so 145.00625 is stored as 145006 and the last
// digits are supplied on display. Transmit follows receive while the two are equal, and ".6" keeps
// the megahertz. Inhibit sets the top bit of the first byte, turning 14 into 94, and a blank
// clears it again. Several columns share a byte: 0x10A goes from 83 through 93 and 91 to 99 as
// single bits change.
TEST_F(EditionA, ChannelKeysReachTheRightBytes) {
  Open(BlankImage(kPmrMulti));
  Check({
      {2, 16, "145.00625<Enter>", "145.00625", 0x508, "145006145006"},
      {2, 16, "145.0062<Enter>", "145.00625", 0x508, "145006145006"},
      {3, 16, ".6<Enter>", "145.60000", 0x508, "145006145600"},
      {2, 16, "1000<Enter>", "799.99500", 0x508, "799995145600"},
      {3, 16, "i<Enter>", "Inhibit", 0x50B, "945600"},
      {3, 16, " ", "145.60000", 0x50B, "145600"},
      {1, 16, "<Enter><Down><Enter>", "B", 0x042, "001000"},
      {4, 0, "<Enter><Down><Enter>", "67.0", 0x106, "001001"},
      {5, 0, "023i<Enter>", "023I", 0x106, "001613"},
      {4, 0, "241<Enter>", "241N", 0x106, "4A1613"},
      {5, 0, "of<Enter>", "", 0x106, "4A1E13"},  // the code flag stays
      {4, 0, "of<Enter>", "", 0x106, "CA1CA1"},
      {6, 0, "Yard<Enter>", "Yard", 0x109, "01"},
      {6, 0, "<Enter><Right><Right><Right><Enter>", "DISPATCH", 0x400, "2020202020202020"},
      {7, 0, " ", "ON", 0x10A, "83"},
      {8, 0, " ", "ON", 0x10A, "93"},
      {9, 0, " ", "L1", 0x10A, "91"},
      {10, 0, "<BS>", "Rpt", 0x10A, "99"},
      {11, 0, "2<BS>", "(12________)", 0x07E, "80"},
      {13, 0, " ", "Act1", 0x10C, "20"},
      {14, 0, "<BS>", "Act2", 0x10C, "60"},
      {15, 0, " ", "ON", 0x10C, "68"},
      {16, 0, " ", "ON", 0x10C, "6C"},
      {18, 0, " ", "Mode3", 0x10C, "6F"},
      {17, 0, "<BS><BS>", "Off 2", 0x10B, "10"},
      {19, 0, " ", "B", 0x10B, "11"},
      {20, 0, "<BS>", "User", 0x10F, "0F"},
      {24, 0, " ", "Beg", 0x10F, "4F"},
      {21, 0, " ", "", 0x110, "00"},
      {22, 0, "5l<Enter>", "5L", 0x110, "008500"},
      {23, 0, "40<Enter>", "24", 0x110, "008518"},
      {25, 0, "8", "1______8", 0x113, "81"},
  });
}

TEST_F(EditionA, AToneHalfThatIsOffIsDrawnWithoutItsCodeFlag) {
  ImageRecord record = BlankImage(kPmrMulti);
  // Receive is off but still has its code flag, a state that drawing the row must reduce to 800.
  Poke(record.memory, 0x106, "C00000");
  Open(record);
  EXPECT_EQ(pc_.Hex({0x106, 3}), "800000");
}

// Filling the sheet draws the rows out of view too, so that the pairs are tidied in all of them and
// what is saved does not depend on how far the list has been scrolled.
TEST_F(EditionA, EveryChannelRowIsDrawnWhenTheSheetIsFilled) {
  // Rows 20 and 60 are far enough down to test rows that have not been scrolled to.
  ImageRecord record = BlankImage(kPmrMulti);
  const int channels[] = {0, 20, 60};
  for (const int channel : channels) {
    UseChannel(record.memory, channel);
    Poke(record.memory, ChannelRecordAt(record.memory, channel).byte + 6, "C01005");
  }
  // Saves over the file that was opened and reads it back, so the flags come from the saved data
  // rather than from the screen. A row left undrawn would show C0 instead of 80.
  const auto savedFlags = [&] {
    pc_.Type("<A-f>s<Enter>y");
    const auto saved = ReadDataFile(pc_.StartDir().Read("TEST.ZCF"), InitialOf);
    std::string flags;
    for (const int channel : channels) {
      const auto& memory = saved->record.memory;
      flags += Hex(memory, ChannelRecordAt(memory, channel).byte + 6, 1);
    }
    return flags;
  };
  Open(record);
  EXPECT_EQ(savedFlags(), "808080");
  pc_.Type("<Down*21>");
  EXPECT_EQ(savedFlags(), "808080");
}

// Several values are scaled or limited. For item 143 the stored word is 1008000 divided by the
// frequency: 1000 gives 1008, or 03F0, and 100 is raised to 400, which gives 2520, or 09D8. The
// offset in item 167 has its sign in the top bit, so -12.525 is 812525, and a value that comes to
// zero loses its minus. An empty key string checks a value without editing it.
TEST_F(EditionA, SettingKeysReachTheRightBytes) {
  Open(BlankImage(kPmrMulti), {"/rundkam"});
  Check({
      {33, 0, "<BS>", "Function 29       Lo", 0x039, "00001D"},
      {39, 0, " ", "Function 1", 0x03F, "01"},
      {42, 0, " ", "Auto", 0x056, "90"},
      {53, 0, "5<Enter>", "5", 0x038, "FA"},
      {54, 0, "0.1<Enter>", "0.500", 0x060, "05"},
      {64, 1, "12g<Enter>", "12*", 0x327, "12AFFFFF"},
      {65, 1, "1", "1______", 0x32B, "80"},
      {82, 0, "1+3<Enter>", "1+3", 0x2B6, "103FFFFF40"},
      {83, 0, "BASE<Enter>", "BASE", 0x2BB, "21"},
      {83, 0, " ", "(ID-Dec)", 0x2BB, "0000000140"},
      {83, 0, "<Enter><Right><Right><Right><Enter>", "WORKING", 0x2BB, "2700000100"},
      {85, 0, "<Enter><Up><Enter><Down><Down><Enter>", "2", 0x2BD, "02"},
      {85, 8, " ", "---", 0x2B3, "00"},
      {86, 8, "   ", "Beep 4", 0x2B4, "05"},
      {101, 1, "12ab*#ef<Enter>", "12AB*#*#", 0x3E6, "12ABEFEF000000000000000008"},
      {106, 0, "12<Enter>4711<Enter>", "4711", 0x030, "4711"},
      {107, 0, "A`B<Enter>", "A`B", 0x020, "416042"},
      {143, 0, "100<Enter>", "400", 0x244, "09D8"},
      {143, 0, "1000<Enter>", "1000", 0x244, "03F0"},
      {144, 0, "", "979", 0x264, "1119"},
      {145, 0, "", "1020", 0x266, "1211"},
      {144, 0, "1000<Enter>", "1000", 0x264, "1207"},
      {147, 0, "0.05<Enter>", "0.060", 0x241, "06"},
      {167, 0, "-12.525<Enter>", "- 12.52500", 0x00A, "812525"},
      {167, 0, "-1.5<Enter>", "-  1.50000", 0x00A, "801500"},
      {167, 0, " <Del><Enter>", "1.50000", 0x00A, "001500"},
      {167, 0, "-0.0001<Enter>", ".00000", 0x00A, "000000"},
      {167, 0, "-0.5<Enter>", "-   .50000", 0x00A, "800500"},
      {208, 1, "<BS>", "Mode 4", 0x08A, "03"},
  });
}

// The offset starts from the text that its cell shows, so a key typed in front of it stands alone.
TEST_F(EditionA, ATypedFrequencyEndsAtItsFirstBlank) {
  Open(BlankImage(kPmrMulti), {"/RUNDKAM"});
  // The blanks that the cell shows between the minus sign and the digits do not end the number:
  // opening -1.5 and confirming it must leave 801500. A second minus in front changes nothing
  // either.
  Check({
      {167, 0, "45.1<Enter>", "45.10000", 0x00A, "045100"},
      {167, 0, "<Enter>5<Enter>", "5.00000", 0x00A, "005000"},
      {167, 0, "-1.5<Enter><Enter><Enter>", "-  1.50000", 0x00A, "801500"},
      {167, 0, "<Enter><Home>-<Enter>", "-  1.50000", 0x00A, "801500"},
      {2, 16, "45<Enter>", "45.00000", 0x508, "045000045000"},
      {2, 16, "<Enter>1<Enter>", "1.00000", 0x508, "001000001000"},
  });
}

TEST_F(EditionA, AnLmrRadioHasItsOwnColumnsAndRows) {
  ImageRecord record = ExtendedImage(kLmrMulti);
  // Gives item 92 a known value, which the case without keys reads before the next one changes it.
  Poke(record.memory, 0x389, "05");
  Open(record);
  // In item 98 the 2.57 is stored as 1A, or 26 tenths, while the 9.000 shown belongs to the cell
  // that <Down> moves to.
  Check({
      {17, 0, "<BS>", "Both", 0x10B, "F2"},
      {18, 0, " ", "Mode1", 0x10C, "02"},
      {26, 0, " ", "ON", 0x10A, "43"},
      {91, 0, "Boss<Enter>", "Boss", 0x387, "90"},
      {91, 1, "All<Enter>", "All", 0x1758, "426F737320202020416C6C"},
      {92, 0, "", "5", 0x389, "05"},
      {92, 0, "<Enter><Esc>    ", "Rp1", 0x389, "80"},
      {98, 0, "2.57<Enter><Down>9<Enter>", "9.000", 0x065, "1A"},
      {118, 0, "<Enter>", "----------------", 0x046, "08"},
  });
  // Brought up by the last case above, which opens a setting that this model lacks; a case added
  // after it could remove the message.
  EXPECT_TRUE(pc_.Shows("Only a PMR radio has this setting."));
  EXPECT_TRUE(pc_.Shows("LMR Multi [Text 1.0        ]"));
}

// DTMF memories and TX codes share their space: 4 memories leave 24 codes, 5 leave 22 and 6 leave
// 20. Code 22 therefore survives the first step and is lost in the second.
TEST_F(EditionA, GivingUpCodesInUseIsShownAndAskedFirst) {
  Open(BlankImage(kPmrSimple));
  // Row 4 is the fifth memory, one more than the count allows so far.
  pc_.GoTo(item::kDtmfMemory, 4);
  pc_.Type("1");
  EXPECT_TRUE(pc_.ShowsMessage("Rovdt"));
  pc_.GoTo(item::kTxCode1);
  // Gives the first channel the code that the later change would take away.
  pc_.Type("22<Enter>");

  pc_.GoTo(item::kDtmfCount);
  pc_.Type(" <Down><Down>");
  // Twenty-one free places come before the star, so the star marks code 22 as in use.
  const std::string free(21, '\x09');
  EXPECT_TRUE(pc_.Shows("TX codes 20 " + free + "*\x09")) << pc_.Picture();
  pc_.Type("<Enter>n");
  EXPECT_FALSE(pc_.Shows("TX codes 20 "));
  // Answering n keeps the old count, and the codes with it.
  EXPECT_EQ(pc_.CellText(), "4 : 24");
  pc_.Type(" <Down><Enter>");
  EXPECT_EQ(pc_.CellText(), "5 : 22");
  pc_.Type(" <Down><Enter>y");
  // After the y the count is 6 and the channel's code is cleared, since code 22 no longer exists.
  EXPECT_EQ(pc_.Hex({0x046, 1}) + pc_.Hex({0x110, 1}), "0600");
}

TEST_F(EditionA, TheModelChangesOnlyWithItsInitialFileAndIsRemembered) {
  Open(BlankImage(kLmrSimple));
  pc_.Type("<F8><A-m><Down><Enter>");
  EXPECT_TRUE(pc_.ShowsBox("AchanM"));
  pc_.Type("y<F9>");
  EXPECT_TRUE(pc_.ShowsMessage("Rc_emp"));

  // This is the file of the next model down. Emptied, it makes the second change fail after the
  // question has been answered, so the radio stays at LMR Multi.
  pc_.ProgramDir().Write("XK5530A2.INI", "");
  pc_.Type("<A-m><Down><Enter>");
  EXPECT_TRUE(pc_.ShowsBox("AchanP"));
  pc_.Type("y");
  EXPECT_TRUE(pc_.ShowsBox("Einierr"));
  pc_.Type("<Enter><A-F4>y");
  // Started without a data file, so that the model can only come from what the last run stored.
  pc_.Open<Program>();
  EXPECT_TRUE(pc_.Shows("LMR Multi"));
  EXPECT_EQ(pc_.ProgramDir().Read("XK5530A.ENV").size(), 120);
}

TEST_F(EditionA, NothingIsSavedWithoutAnInitialFileUntilAnotherModelBringsOne) {
  // The program starts with this model when nothing is remembered, so it has no initial data from
  // the outset.
  pc_.ProgramDir().Write("XK5530A0.INI", "");
  pc_.Open<Program>();
  EXPECT_TRUE(pc_.ShowsBox("Einierr"));
  pc_.Type("<Enter>150<Enter><A-f>sfirst<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rfwini"));
  // The refusal must come before the file is created.
  EXPECT_FALSE(pc_.StartDir().Exists("FIRST.ZCF"));

  // The next model has its initial file, which makes saving possible. The 150 typed before the
  // change is still there, stored as 150000 in the first channel.
  pc_.Type("<Esc><Esc><A-m><Down><Enter>y<A-f>sfirst<Enter>");
  const auto saved = ReadDataFile(pc_.StartDir().Read("FIRST.ZCF"), InitialOf);
  ASSERT_TRUE(saved);
  EXPECT_EQ(Hex(saved->record.memory, 0x100, 3), "150000");
}

// Without the maker's option the heading that the radio reports decides whether it is written to,
// and each refusal has its own message.
TEST_F(EditionA, ADealerWritesOnlyToARadioOfTheSameModel) {
  Open(BlankImage(kPmrMulti));
  const std::pair<const char*, const char*> refusals[] = {{"13270140", "Rdifm"},
                                                          {"13270170", "Recust"},
                                                          {"13270300", "Runmodel"},
                                                          {"132701E0", "Rcwerr"}};
  for (const auto& [heading, message] : refusals) {
    Connect(heading + std::string("\r\n#Harbour office 1"));
    pc_.Type("<A-c>wy");
    EXPECT_TRUE(pc_.ShowsMessage(message)) << heading;
    // Still empty, so the refusal came before any write job was started.
    EXPECT_EQ(written_, "");
  }
  Connect("13270161\r\n#Harbour office 1");
  pc_.Type("<A-c>wy");
  EXPECT_THAT(
      pc_.Programs().spawned.back().arguments,
      ElementsAre("XK5530A.ZCT", "/C1:9600,N,8,1", "/JW1327,0161,,,,0", "/T9999", "/S", "/B10"));
  // The heading is the radio's own 13270161, and the first data line is for address 0020: a
  // dealer's write leaves out the 32 bytes before it.
  EXPECT_THAT(written_, StartsWith("13270161\r\n#                \r\n002010"));
  pc_.Type("<A-c>i");
  EXPECT_TRUE(pc_.Shows("Model    PMR Multi") && pc_.Shows("Comment  Harbour office 1"));
}

TEST_F(EditionA, AFileOfManyMegabytesIsDamagedData) {
  Open(BlankImage(kLmrSimple));
  pc_.StartDir().Write("HUGE.ZCF", pc_.StartDir().Read("TEST.ZCF"));
  // The copy begins as a good file and is extended with zero bytes to one byte over 8 MiB.
  std::filesystem::resize_file(pc_.StartDir().Path("HUGE.ZCF"), (8 << 20) + 1);
  // Taken before loading, as a refused file must leave the data in memory untouched.
  const std::string before = pc_.Hex({0, 0x1800});
  pc_.Type("<A-f>lhuge<Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  EXPECT_EQ(pc_.Hex({0, 0x1800}), before);
}

// Such an answer shows only its box, and the timing value is measured again.
TEST_F(EditionA, InformationOnADamagedAnswerForgetsTheTimingValue) {
  Open(BlankImage(kPmrMulti));
  // The control character in the comment is what makes the answer damaged.
  Connect("13270160\r\n#Harbour\x01office 1");
  pc_.Type("<A-c>i");
  EXPECT_TRUE(pc_.ShowsBox("Acerr82")) << pc_.Picture();
  EXPECT_FALSE(pc_.ShowsMessage("Rcerr")) << pc_.Picture();
  Connect("13270160\r\n#Harbour office 1");
  pc_.Type("<Enter>i");
  EXPECT_TRUE(pc_.Shows("Comment  Harbour office 1")) << pc_.Picture();
  // The job is the third argument. Two /JT commands show that the value was measured anew for the
  // second request; a value that had been kept would give one.
  EXPECT_EQ(
      std::ranges::count_if(pc_.Programs().spawned,
                            [](const auto& command) { return command.arguments.at(2) == "/JT"; }),
      2);
}

// An edit of the comment keeps its characters of 128 and above, which only the panel shows.
TEST_F(EditionA, ThePanelShowsTheCommentsOwnCharactersAndThePaperPlainOnes) {
  ImageRecord record = BlankImage(kPmrMulti);
  // The control character \x01 becomes a blank everywhere. The panel shows B0 and E9 as they are,
  // while the printer gets blanks for them.
  Memory(record.memory).Set(kComment, std::string_view("Dock\x01\xB0\x7F`\xE9"));
  Open(record);
  EXPECT_THAT(pc_.Row(3), StartsWith(" Dock \xB0\x7F`\xE9 "));
  pc_.Type("<A-p>c");
  EXPECT_THAT(pc_.StartDir().Read("PRINTER.TXT"), StartsWith("TEST.ZCF (PMR) Dock  \x7F`  "));
  pc_.GoTo(107);
  // Opens the comment and confirms it unchanged. The 01 is stored as 20, but B0 and E9 must not be
  // lost, although the cell itself does not show them.
  pc_.Type("<Enter><Enter>");
  EXPECT_EQ(pc_.Hex({0x020, 10}), "446F636B20B07F60E920");
}

TEST_F(EditionA, ThePanelShowsTheLabelOfTheExtendedTextsOwnCharacters) {
  ImageRecord record = ExtendedImage(kPmrMulti);
  // The z also ends the escape before it: a hex digit there would be read as part of \xE9.
  Memory(record.memory).Set(kExtendedLabel, std::string_view("Lab\x01\xB0\xE9z         "));
  Open(record);
  EXPECT_THAT(pc_.Row(2), HasSubstr("[Lab \xB0\xE9z         ]"));
}

// With the maker's option even a radio without a valid heading is written, and from address 0000
// on.
TEST_F(EditionA, TheMakerWritesAnUnknownRadioAndLaterSavesStillLoad) {
  Open(BlankImage(kPmrMulti), {"/RUNDKAM"});
  Connect("FFFFFFFF\r\n#????????????????");
  pc_.Type("<A-c>wy");
  EXPECT_TRUE(pc_.ShowsMessage("Rclok"));
  EXPECT_THAT(written_, StartsWith("13270000\r\n#                \r\n000010"));
  pc_.Type("<A-f>sagain<Enter>");
  // The heading 13270000 was for the radio alone. The saved file has that of the data again, so
  // that it can be loaded as PMR Multi.
  EXPECT_THAT(pc_.StartDir().Read("AGAIN.ZCF"), StartsWith("13270160\r\n"));
}

}  // namespace
}  // namespace zarn::varianta
