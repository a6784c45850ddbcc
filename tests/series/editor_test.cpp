// The series editor as a whole, with a stand-in for its transfer program.
#include <gmock/gmock.h>

#include <filesystem>

#include "harness/scripted_editor.h"
#include "series/ids.h"
#include "series/program.h"
#include "series/sample_radio.h"

namespace zarn::series {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the whole editor by typed keys and judges it by the screen, the memory image and the
// exchange file. A test calls Open first and then sets the replies with Answer or EveryRunLeaves,
// since these act on the next transfer.
class SeriesEditor : public testing::Test {
 protected:
  // Opens a file of the model whose first channel is in use, on 150 MHz.
  void Open(Model model, bool makerMode = false) {
    SampleRadio radio(model);
    radio.Use(0);
    radio.Normalise();
    // The file has to be there before the program starts, because its name is passed as an
    // argument.
    pc_.StartDir().Write("A.ZCF", WriteDataFile(radio.image, model));
    std::vector<std::string> arguments{"A"};
    if (makerMode) arguments.push_back("/" + pc_.Config().makerWord);
    pc_.Open<Program>(arguments);
    pc_.Type("<Up>");
  }

  // One visit to a cell: where to go, what to type, the text the cell must show afterwards, and
  // the bytes, in hexadecimal, that the block at must then hold. Empty keys check what the visit
  // alone does.
  struct Edit {
    editor::ItemId id;
    int row;
    const char* keys;
    const char* shown;
    Block at;
    const char* bytes;
  };

  // Each edit starts from what the ones before it have left.
  void Expect(std::initializer_list<Edit> edits) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(testing::Message() << "item " << edit.id << ", keys " << edit.keys);
      pc_.GoTo(edit.id, edit.row);
      pc_.Type(edit.keys);
      EXPECT_EQ(pc_.CellText(), edit.shown);
      EXPECT_EQ(pc_.Hex(edit.at), edit.bytes);
    }
  }

  // Every run of the transfer program, the first one being the timing run, leaves this text.
  void EveryRunLeaves(std::string text) {
    // Runs recorded earlier are forgotten, so that a test can count those its own keys cause.
    pc_.Programs().spawned.clear();
    pc_.Programs().onSpawn = [this, text = std::move(text)](const platform::Command&) {
      pc_.ProgramDir().Write("RPT4350.ZCT", text);
      return 0;
    };
  }

  // The transfer program gives these answers to an identify and to any other job.
  void Answer(const std::string& identity, const std::string& result) {
    // The texts are captured by value because the handler runs long after Answer has returned.
    // Later assignments override earlier ones: the customisation query also begins with /JI and
    // must come after the general case.
    pc_.Programs().onSpawn = [=, this](const platform::Command& command) {
      const std::string& job = command.arguments.at(2);
      // The editor's data are in the same file that receives the answer, so they have to be saved
      // before the write below replaces them.
      if (job.starts_with("/JW")) written_ = pc_.ProgramDir().Read("RPT4350.ZCT");
      std::string answer = job.starts_with("/JI") ? identity : result;
      if (job == "/JT") answer = " 9999\r\n";
      if (job.starts_with("/JI1705,8")) answer = "17058200\r\n#Harbour fleet   \r\n";
      pc_.ProgramDir().Write("RPT4350.ZCT", answer);
      return 0;
    };
  }

  // The flags stand 35 characters behind the #, followed by two fixed bytes. Their lowest bit has
  // to be set for a transfer to find an EEPROM, and the next one for the extension.
  static std::string Identity(std::string_view version, std::string_view flags) {
    return "1705" + std::string(version) + "\r\n#" + std::string(35, ' ') + std::string(flags) +
           "\x47\x02\r\n";
  }

  // What the editor left in the exchange file for the latest write job.
  std::string written_;
  harness::ScriptedEditor pc_{{"RPT4350.OVL", "RPT4350L.INI", "RPT4350P.INI"}};
};

class EveryModel : public SeriesEditor, public testing::WithParamInterface<int> {};

TEST_P(EveryModel, HasEveryCellListAndHelpPage) {
  Open(Model::FromIndex(GetParam()), true);
  pc_.VisitEverything();
}

// The end of the range is excluded, so the indices are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Series, EveryModel, testing::Range(0, 4));

TEST_F(SeriesEditor, ChannelCellsReachTheRightBytes) {
  Open(kLargePmr);
  // Two frequencies of three bytes, receive before transmit, with a decimal digit in each half
  // byte. The last half kilohertz is not stored: 155.01250 becomes 155012.
  constexpr Block kFrequencies{0x1D4, 6};
  // Two numbers of twelve bits share three bytes. In 009613 item 3 holds 009 and item 4 holds 613,
  // so an edit of one has to spare the other's half of the middle byte.
  constexpr Block kTones{0x1DA, 3};
  // A frequency off the raster, 155.001, is refused and leaves FF in the first byte, a channel not
  // in use. The first good one fills both halves. Later edits of item 1 leave a transmit value
  // that differs alone. Inhibit sets the top bit, so 155500 becomes 955500, and 800 is lowered to
  // 799.99500. In 40l the number is cut to 32 and the letter sets the top bit: 0x20 becomes A0.
  Expect({
      {1, 1, "155.001<Enter>", "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0", kFrequencies,
       "FF0000150000"},
      {1, 1, "155.0125<Enter>", "155.01250", kFrequencies, "155012155012"},
      {1, 1, ".5<Enter><BS>", "155.50000n", kFrequencies, "155500155500"},
      {2, 1, " ", "Inhibit", kFrequencies, "155500955500"},
      {2, 1, "800<Enter>", "799.99500", kFrequencies, "155500799995"},
      {1, 1, "45<Enter> ", "45.00000n", kFrequencies, "845000799995"},
      {2, 1, "=<Enter>", "<-", kFrequencies, "845000045000"},
      {149, 1, "<Enter><Down*3><Enter>", "Ei", kMarks, "010000"},
      {3, 1, "<BS>", "USER", kTones, "033033"},
      {3, 1, "88.5<Enter>88.6<Enter>23<Enter>", "88.5", kTones, "009009"},
      {4, 1, "023i<Enter>", "023I", kTones, "009613"},
      {3, 1, "<Enter><Down><Left><Enter>", "67.0", kTones, "000613"},
      {4, 1, "<Enter><Enter>754<Enter> ", "754I", kTones, "0007EC"},
      {5, 1, "Yard`<PgDn><Enter>", "Yard`A", {0x5A8, 8}, "5961726460102020"},
      {5, 1, "<Enter><Home><Enter>", "", {0x1DE, 1}, "02"},
      {151, 1, "0<BS>", "(_________0)", {0x1BA, 1}, "40"},
      {17, 1, "40l<Enter>", "32L", {0x1E4, 3}, "A00000"},
      {19, 1, "<Enter><Down*2><Enter>l", "2L", {0x1E4, 3}, "A00082"},
      {21, 1, "18", "1______8", {0x1E7, 1}, "81"},
      {23, 1, "<BS>", "255", {0x1E2, 1}, "FF"},
      {148, 8, "100.0<Enter>", "100.0", {0x1EB8, 3}, "80000D"},
  });
}

TEST_F(SeriesEditor, FiveToneCellsReachTheRightBytes) {
  Open(kSmallPmr);
  // Half bytes not typed are filled with F, as in 1A2FFFFF. In item 65 the digit 7 sets bit 1, so
  // the digits count from the top bit down. In 12+4 the plus is stored as 0 and its place, the
  // third, as 20 in the last byte. Values out of range move to the nearest limit: 99 becomes
  // 60.000, stored as 3C, and 0.07 becomes 0.080.
  Expect({
      {64, 31, "1g2<Enter>", "1*2", {0x4FA, 4}, "1A2FFFFF"},
      {65, 31, "7", "______7", {0x4FE, 1}, "02"},
      {70, 31, " ", "ON", {0x4FF, 1}, "00"},
      {82, 0, "12+4<Enter>", "12+4", {0x505, 5}, "1204FFFF20"},
      {83, 0, "Base<Enter> ", "(ID-Dec)", {0x50C, 1}, "41"},
      {83, 0, " Van<Enter>", "Van", {0x50C, 1}, "05"},
      {86, 0, "<BS>", "Rp2", {0x50A, 1}, "FF"},
      {86, 0, "<Enter><Down><Enter><Down*5><Enter>", "5", {0x50A, 1}, "05"},
      {86, 0, "40<Enter>", "32", {0x50A, 1}, "20"},
      {86, 8, " ", "---", {0x501, 1}, "00"},
      {88, 8, "<BS>", "OFF", {0x502, 1}, "04"},
      {97, 0, "99<Enter>", "60.000", {0x072, 1}, "3C"},
      {137, 1, "1000<Enter>", "1000", {0x0C2, 2}, "0D24"},
      {138, 1, "100<Enter>", "400", {0x0E2, 2}, "0715"},
      {141, 8, "0.07<Enter>", "0.080", {0x12B, 1}, "08"},
      {150, 0, " ", "12345", {0x19C, 7}, "80000000000000"},
  });
}

TEST_F(SeriesEditor, TwoToneAndSettingCellsReachTheRightBytes) {
  Open(kSmallLmr, true);
  // The order matters for item 121: the first attempt leaves zeros, item 198 then enables it, and
  // the same keys are accepted. The short 12 after that is refused and 123456 stays. Items 127 and
  // 128 share the byte at 0x54D, so switching to Continuous turns 03 into C3 and must keep the low
  // bits. Here a star is stored as E, unlike the A in the five-tone cells, and the last byte of
  // item 60 holds the length, 4.
  Expect({
      {25, 0, "<Enter><Down*3><Enter>", "3", {0x1D3, 1}, "03"},
      {34, 3, " ", "ON", {0x501, 1}, "FF"},
      {31, 2, "200<Enter>", "250.0", {0x0F2, 1}, "88"},
      {36, 0, "4000<Enter>", "3301.0", {0x0C0, 2}, "0403"},
      {35, 0, " ", "One tone", {0x440, 4}, "0FFFFFFF"},
      {39, 0, "5<Enter><Up><Down>", "----------", {0x11A, 1}, "1E"},
      {60, 6, "12*#<Enter>", "12*#", {0x176, 9}, "12EF00000000000004"},
      {201, 4, "North<Enter>", "North", {0x1A0, 1}, "00"},
      {43, 0, "<BS><BS>", "Function 34       Lo", {0x03E, 1}, "22"},
      {48, 0, "<Enter><Down*21><Enter>", "Not available here", {0x03D, 1}, "1B"},
      {45, 0, "<Enter><Down*27><Enter><Down><Enter>", "Function 30       Hi", {0x050, 1}, "40"},
      {49, 0, "<Enter><Down> <Esc>", "Scan", {0x052, 1}, "20"},
      {57, 0, "ZARN<Enter>", "ZARN", {0x054, 1}, "A0"},
      {109, 0, "5<Enter>", "-------", {0x06D, 1}, "1E"},
      {121, 0, "123456<Enter>", "", {0x032, 3}, "000000"},
      {198, 0, " ", "Enable", {0x010, 1}, "08"},
      {121, 0, "123456<Enter>12<Enter>", "123456", {0x032, 3}, "123456"},
      {127, 0, "<BS>", "4", {0x54D, 1}, "03"},
      {128, 0, " ", "Continuous", {0x54D, 1}, "C3"},
      {157, 0, "500<Enter>", "300.1", {0x136, 2}, "B002"},
      {163, 0, "<Enter><Down>ad<Esc>", "Edit", {0x0A2, 2}, "8010"},
      {178, 0, "<BS>", "23", {0x00B, 1}, "0C"},
      {183, 0, "-1.5<Enter><Enter><Enter>", "- 1.50000", {0x012, 3}, "801500"},
  });
}

// A typed frequency is read whole, the digits on either side of a blank joined.
TEST_F(SeriesEditor, BlanksAmongTheDigitsOfATypedFrequencyAreLeftOut) {
  Open(kLargePmr, true);
  // The second entry puts a digit in front of what the first has left. For item 1 that makes 145
  // of 45; for item 183 it makes 545.1 of 45.1, which is too high and ends at 99.97500.
  Expect({
      {183, 0, "45.1<Enter><Enter>5<Enter>", "99.97500", {0x012, 3}, "099975"},
      {1, 1, "45<Enter><Enter>1<Enter>", "145.00000", {0x1D4, 6}, "145000145000"},
  });
}

TEST_F(SeriesEditor, AValueThatItsCellCannotShowBecomesTheOneThatIsShown) {
  Open(kSmallLmr);
  // The bytes are set behind the editor's back, and the edits below type nothing. Going to the
  // cell is thus enough to store the shown value: 60.000 as 3C and 0.300 as 1E.
  for (const int address : {0x54D, 0x072, 0x123}) pc_.Image().Set(Byte{address}, 0x80);
  Expect({
      {128, 0, "", "Standard", {0x54D, 1}, "00"},
      {97, 0, "", "60.000", {0x072, 1}, "3C"},
      {99, 0, "", "0.300", {0x123, 1}, "1E"},
  });
}

TEST_F(SeriesEditor, TheUserToneIsStoredAgainOnlyWhenAnotherToneIsTyped) {
  Open(kSmallLmr);
  const struct {
    int divider, prescaler;
    const char* keys;
    const char* shown;
    const char* bytes;
  } cases[] = {
      {0x40, 1, "<Enter><Enter>", "408.7", "4001"},
      {0x32, 0, "<Enter><Enter>", "260.4", "3200"},
      {0x32, 0, " <Enter>", "260.4", "3200"},
      {0x32, 0, "100<Enter>", "99.9", "8400"},
  };
  // Both bytes are set anew for each case, so none depends on the one before. The first three
  // confirm the tone as it stands and must give back the same bytes. The last types 100, which
  // becomes the nearest tone the two bytes can express here, 99.9.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.keys);
    pc_.Image().Set(Byte{0x136}, test.divider);
    pc_.Image().Set(Byte{0x137}, test.prescaler);
    pc_.GoTo(item::kUserSquelchTone);
    pc_.Type(test.keys);
    EXPECT_EQ(pc_.CellText(), test.shown);
    EXPECT_EQ(pc_.Hex({0x136, 2}), test.bytes);
  }
}

TEST_F(SeriesEditor, ArrowsLeadBetweenTheSheetsOfAChain) {
  Open(kSmallLmr);
  // The keys continue from wherever the preceding call left the cursor, so these expectations form
  // one path and cannot be reordered.
  const auto after = [this](std::string_view keys) {
    pc_.Type(keys);
    return pc_.Current().CursorItem();
  };
  pc_.GoTo(item::kBell, 3);
  EXPECT_EQ(after("<Down>"), item::kTime123);
  EXPECT_EQ(after("<Down*2><Right>"), item::kFirstToneLength);
  EXPECT_EQ(after("<Up*3>"), item::kTwoToneAnswerBack);
  EXPECT_EQ(after("<Down>"), item::kKindOfCall);

  // Another model is opened because the five-tone items belong to it. Leaving from row 14 must
  // land on row 8, as the next sheet's rows do not match.
  Open(kSmallPmr);
  pc_.GoTo(item::kHighestAccepted, 14);
  EXPECT_EQ(after("<Right>"), item::kFormatTimeA);
  EXPECT_EQ(pc_.Current().row, 8);
}

// The help of the maker value names the sheet on which its rows appear.
TEST_F(SeriesEditor, ExtraItemsAppearOnTheSheetThatTheirHelpNames) {
  Open(kSmallLmr, true);
  // The value has to be enabled before the search for the six-digit code below, whose row depends
  // on it.
  pc_.GoTo(item::kExtraItems);
  pc_.Type("<Enter><Down><Enter>");
  EXPECT_EQ(pc_.CellText(), "Enable");
  pc_.Type("<F1>");
  EXPECT_THAT(pc_.Picture(), HasSubstr("the sheet Access and units shows two more rows"));
  pc_.Type("<Esc>");
  pc_.GoTo(item::kSixDigitCode);
  EXPECT_THAT(pc_.Picture(), HasSubstr("Access and units"));
  EXPECT_THAT(pc_.Picture(), HasSubstr("Six-digit code"));
}

TEST_F(SeriesEditor, ChannelsAreCopiedInsertedAndGivenToTheTrunkingBoard) {
  Open(kSmallLmr);
  pc_.Type("<F9>");
  EXPECT_TRUE(pc_.ShowsMessage("Rc_emp"));
  // The copied channel is pasted fifteen rows down. Channel records are 20 bytes long and the
  // first receive frequency is at 0x1C0, so the copy is at 0x1C0 + 300 = 0x2EC. The refused key
  // must leave its 150000 as it was.
  pc_.Type("<F8><Down*15><F9><Up><Right> ");
  EXPECT_TRUE(pc_.ShowsMessage("Rchinh"));
  EXPECT_EQ(pc_.Hex({0x2EC, 3}), "150000");

  pc_.GoTo(item::kChannelType);
  pc_.Type(" ");
  pc_.GoTo(item::kChannelMarks);
  pc_.Type("<Ins>");
  EXPECT_TRUE(pc_.Shows("Insert all the same?"));
  pc_.Type("y<Enter><Up*3><Enter>");
  EXPECT_EQ(pc_.Hex(kBankFlags), "8000");
  EXPECT_THAT(pc_.Row(6), HasSubstr(" 0T"));
  EXPECT_THAT(pc_.Row(9), HasSubstr("m 2 AB  150.00000"));
}

TEST_F(SeriesEditor, AModelChangeAsksOnlyWhenDataAreLostAndIsRemembered) {
  Open(kSmallLmr);
  // From 32 to 160 channels nothing is lost and no question comes. The step to the other radio
  // type does ask, and after it the channel copied at the start can no longer be pasted.
  pc_.Type("<F8><A-m><Down><Enter>");
  EXPECT_THAT(pc_.Row(2), StartsWith(" LMR 160 ch"));
  pc_.Type("<A-m><Down><Enter>");
  EXPECT_TRUE(pc_.Shows("Change the model?"));
  pc_.Type("y<F9>");
  EXPECT_TRUE(pc_.ShowsMessage("Rc_emp"));
  EXPECT_THAT(pc_.Row(8), HasSubstr("150.00000"));
  pc_.Type("<A-F4>y");
  // The length is given because the text holds zero bytes, at the first of which a plain literal
  // would end. The 1 is the number of the model, and the next start without a file has to come up
  // with it.
  EXPECT_EQ(pc_.ProgramDir().Read("RPT4350.ENV").substr(0, 4), std::string("\1\0\0\0", 4));
  pc_.Open<Program>();
  EXPECT_THAT(pc_.Row(2), StartsWith(" PMR 32 ch"));
}

TEST_F(SeriesEditor, EveryChannelColumnAndTheOwnCharactersReachThePaper) {
  Open(kSmallPmr);
  pc_.Type("<A-p>c");
  const std::string channels = pc_.StartDir().Read("PRINTER.TXT");
  EXPECT_THAT(channels, StartsWith("A.ZCF / "));
  EXPECT_EQ(std::ranges::count(channels, '\f'), 3);
  for (const char* text : {" 32 ", "150.00000", " lists", "Moni", "RX codes", "Scram Scr"}) {
    EXPECT_THAT(channels, HasSubstr(text));
  }
  pc_.Type("<A-s>e<A-p>c");
  EXPECT_THAT(pc_.StartDir().Read("PRINTER.TXT"), HasSubstr("Programable Characters"));
}

// The identify answer decides the form of the data. A radio of version 0100 gets a file of that
// version that starts at address 0030. In maker mode an unusable answer does not stop the write:
// the file then says 0000 and starts at address 0. The value of the timing run returns as /T9999.
TEST_F(SeriesEditor, AWriteSuitsTheRadiosVersionAndTheMode) {
  Open(kSmallLmr);
  Answer(Identity("0100", "\x01"), "17050100\r\n");
  pc_.Type("<A-c>wy");
  EXPECT_TRUE(pc_.ShowsMessage("Rclok"));
  EXPECT_THAT(
      pc_.Programs().spawned.back().arguments,
      ElementsAre("RPT4350.ZCT", "/C1:9600,N,8,1", "/JW1705,0100,,,,0", "/T9999", "/S", "/B20"));
  // The 51 characters are ten for the first line, the #, 32 of comment, two for the line end and
  // six of the first record. Below, 59 take in fourteen of it.
  EXPECT_EQ(written_.substr(0, 51), "17050100\r\n#" + std::string(32, ' ') + "\r\n003010");

  Open(kSmallLmr, true);
  Answer("*080 garbled\r\n", "17050000\r\n");
  pc_.Type("<A-c>wy");
  EXPECT_TRUE(pc_.ShowsMessage("Rclok"));
  EXPECT_EQ(written_.substr(0, 59), "17050000\r\n#" + std::string(32, ' ') + "\r\n00001017050200");
  EXPECT_EQ(pc_.Programs().spawned.size(), 6);  // twice a timing run, an identify and a write

  // A report whose number is below 0 is as meaningless as a garbled frame.
  Open(kSmallLmr, true);
  Answer("*-20\r\n", "17050000\r\n");
  pc_.Type("<A-c>wy");
  EXPECT_TRUE(pc_.ShowsMessage("Rclok"));
  EXPECT_EQ(written_.substr(0, 59), "17050000\r\n#" + std::string(32, ' ') + "\r\n00001017050200");
}

TEST_F(SeriesEditor, AFailedTransferIsNamedAndLeavesTheData) {
  const struct {
    const char* keys;
    std::string identity;
    const char* result;
    const char* message;
    const char* box = nullptr;  // nullptr: not looked at
  } cases[] = {
      {"wy", Identity("0200", "\x01"), "", "Reeovr"},
      {"r", Identity("0200", "\x02"), "", "Rnoee"},
      {"r", Identity("0300", "\x03"), "", "Runmodel"},
      {"r", "nonsense\r\n", "", "Rfrerr"},
      {"r", Identity("0200", "\x03"), "17050200\r\n#\r\n00000117\r\n", "Rdpaterr"},
      {"wy", Identity("0200", "\x03"), "*082 no reply\r\n", "Rcerr82"},
      {"r", "*-20\r\n", "", "Rcrerr"},
      {"i", "*081 no echo\r\n", "", "Rcerr81"},
      {"i", "", "", "Rcerr"},
      // The program could not use its file: the radio and the cable are not to blame.
      {"r", "*076 Path not found\r\n", "", "Rcerr", "Edisk"},
      {"r", Identity("0200", "\x03"), "*061 Disk full\r\n", "Rcerr", "Edisk"},
      {"wy", Identity("0200", "\x03"), "*053 File not found\r\n", "Rcerr", "Edisk"},
      {"wy", Identity("0200", "\x03"), "*075 Path/File access error\r\n", "Rcerr", "Edisk"},
      {"i", "*071 Disk not ready\r\n", "", "Rcerr", "Edisk"},
  };
  for (const auto& [keys, identity, result, message, box] : cases) {
    Open(kLargeLmr);
    // The image is compared as a plain truth value here and below, so that a failure does not
    // print the whole of it twice.
    const std::string before = pc_.Hex({0, kImageSize});
    Answer(identity, result);
    pc_.Type(std::string("<A-c>") + keys);
    EXPECT_TRUE(pc_.ShowsMessage(message)) << message << '\n' << pc_.Picture();
    EXPECT_TRUE(box == nullptr || pc_.ShowsBox(box)) << message << '\n' << pc_.Picture();
    EXPECT_TRUE(pc_.Hex({0, kImageSize}) == before) << message;
  }
}

// Behind a comment line whose end is many megabytes away, the data would load.
TEST_F(SeriesEditor, AFileOfManyMegabytesIsDamagedDataWhereverItComesFrom) {
  Open(kLargeLmr);
  const std::string before = pc_.Hex({0, kImageSize});
  // The # opens a comment that the filler then belongs to; the data before it are good, so size
  // alone is what must be refused.
  const std::string file = pc_.StartDir().Read("A.ZCF") + "#";
  const auto writeHuge = [&](const harness::TempDirectory& directory, std::string_view name) {
    directory.Write(name, file);
    // One byte more than eight mebibytes. Growing the file this way fills it with zero bytes, with
    // no need to build the text in memory.
    std::filesystem::resize_file(directory.Path(name), (8 << 20) + 1);
  };
  writeHuge(pc_.StartDir(), "HUGE.ZCF");
  pc_.Type("<A-f>l<Enter>");
  EXPECT_THAT(pc_.Row(11), AllOf(HasSubstr("HUGE    .ZCF"), HasSubstr("\xBA -------- ")));
  pc_.Type("<Down><Enter>");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));

  Answer(Identity("0200", "\x03"), "");
  // A copy is taken before the handler is replaced, as the new one calls it and would otherwise
  // call itself.
  const auto answer = pc_.Programs().onSpawn;
  pc_.Programs().onSpawn = [&](const platform::Command& command) {
    const auto status = answer(command);
    // This has to follow the ordinary answer, which writes to the same file and would replace the
    // large one.
    if (command.arguments.at(2).starts_with("/JR")) writeHuge(pc_.ProgramDir(), "RPT4350.ZCT");
    return status;
  };
  pc_.Type("<A-c>r");
  EXPECT_TRUE(pc_.ShowsMessage("Rdpaterr"));
  EXPECT_TRUE(pc_.Hex({0, kImageSize}) == before);
}

// A transfer program that could not write its report, also the first of a transfer's runs, is
// told apart from one that was ended.
TEST_F(SeriesEditor, AFailureThatWasNotReportedHasItsBox) {
  const struct {
    const char* failingJob;
    harness::ScriptedPrograms::Outcome outcome;
    const char* box;
  } cases[] = {
      {"/JT", 1, "Enoreport"},
      {"/JR", 1, "Enoreport"},
      {"/JR", platform::RunError::kKilled, ""},
  };
  for (const auto& [failingJob, outcome, box] : cases) {
    Open(kSmallLmr);
    Answer(Identity("0200", "\x03"), "");
    const auto answer = pc_.Programs().onSpawn;
    pc_.Programs().onSpawn = [&](const platform::Command& command) {
      // The failing job returns without writing an answer, while the others go on as usual. For
      // /JT this stops the very first run, for /JR one that comes after a good identify.
      return command.arguments.at(2).starts_with(failingJob) ? outcome : answer(command);
    };
    pc_.Type("<A-c>r");
    EXPECT_TRUE(pc_.ShowsMessage("Rcrerr")) << failingJob << '\n' << pc_.Picture();
    // An empty name asks for the opposite check, that no box is open at all: a killed program gets
    // its message alone.
    const bool boxShown = *box == '\0' ? !pc_.Editor().messages.BoxOpen() : pc_.ShowsBox(box);
    EXPECT_TRUE(boxShown) << failingJob << '\n' << pc_.Picture();
  }
}

// The transfer program did run, so its own failure to start is not what is shown.
TEST_F(SeriesEditor, ATimingValueOfNoneFailsTheJobWithItsOwnMessage) {
  for (const auto& [keys, message] : {std::pair{"r", "Rcrerr"}, {"wy", "Rcwerr"}}) {
    Open(kSmallLmr);
    // This comes after Open because it clears the record of runs. The count of 1 below then proves
    // that the job ended with the timing run and that no identify followed.
    EveryRunLeaves(" 0\r\n");
    pc_.Type(std::string("<A-c>") + keys);
    EXPECT_TRUE(pc_.ShowsMessage(message)) << pc_.Picture();
    EXPECT_FALSE(pc_.Editor().messages.BoxOpen()) << pc_.Picture();
    EXPECT_EQ(pc_.Programs().spawned.size(), 1);
  }
}

// A timing run that reported its failure is told by the number that it reported, as any other run.
TEST_F(SeriesEditor, ATimingRunThatReportedItsFailureIsNamed) {
  for (const char* keys : {"r", "wy", "i"}) {
    Open(kSmallLmr);
    // Number and text stand on separate lines here, unlike the reports above, and must be
    // understood in the same way.
    EveryRunLeaves("*061\r\nDisk full\r\n");
    pc_.Type(std::string("<A-c>") + keys);
    EXPECT_TRUE(pc_.ShowsMessage("Rcerr") && pc_.ShowsBox("Edisk")) << keys << '\n'
                                                                    << pc_.Picture();
    EXPECT_EQ(pc_.Programs().spawned.size(), 1);
  }
}

TEST_F(SeriesEditor, TheInformationBoxNamesUnitsAndCustomisation) {
  Open(kSmallLmr);
  // The radio answers as a PMR with 160 channels although a small LMR file is open, so the box has
  // to follow the answer. In 5A the lowest bit is missing, which gives the EEPROM error, and the
  // customisation comes from a query of its own.
  Answer(Identity("0200", "\x5A"), "");
  pc_.Type("<A-c>i");
  for (const char* text : {"PMR, 160 channels", "Version     2.2", "Customized: Harbour fleet",
                           "Units       XK-6620(EEPROM)", "OU-37  (2/5Tone)", "EEPROM Error !"}) {
    EXPECT_TRUE(pc_.Shows(text)) << text << '\n' << pc_.Picture();
  }
}

TEST_F(SeriesEditor, ADamagedInitialFileEndsTheProgramAtOnce) {
  // A header without data is enough damage, and one bad file of the two stops the start. No keys
  // may be typed after this, as the editor has already ended.
  pc_.ProgramDir().Write("RPT4350P.INI", "17050200\r\n#\r\n");
  pc_.Open<Program>();
  EXPECT_EQ(pc_.ExitStatus(), 1);
  EXPECT_THAT(pc_.ConsoleText(), HasSubstr("Cannot read initialize file."));
}

}  // namespace
}  // namespace zarn::series
