// Edition B's sheets, with keys going in and cells and bytes coming out.
#include <gmock/gmock.h>

#include <cstring>

#include "scripted_edition.h"
#include "variantb/ids.h"
#include "variantb/model/channels.h"
#include "variantb/model/normalise.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr editor::ItemId kOpenCharacters = 137;

struct Edit {
  editor::ItemId id;
  int row;
  const char* keys;
  const char* shown;
  int address;
  const char* bytes;
};

// The steps run on one editor without a reset, so each starts from the bytes that the earlier ones
// left, and reordering or removing a row can change what later rows must expect. In the channel
// table the byte at 0x36D goes C3, D3, D1, D2, DE as one cell after another sets its own bits. The
// bytes are compared for as long as the hex string is, two digits to a byte, so a longer string
// also guards the neighbouring bytes.
void ExpectEdits(ScriptedEdition& pc, std::initializer_list<Edit> edits) {
  for (const Edit& edit : edits) {
    SCOPED_TRACE(support::Format("item %d, %s", edit.id, edit.keys));
    pc.GoTo(edit.id, edit.row);
    pc.Type(edit.keys);
    EXPECT_EQ(pc.CellText(), edit.shown);
    EXPECT_EQ(Hex(pc.Image(), edit.address, std::strlen(edit.bytes) / 2), edit.bytes);
  }
}

class EveryModel : public testing::TestWithParam<int> {};

// The comparison ends before the first edit: printing with Alt-P a must leave the 0x1000 bytes as
// they were. The frequency typed afterwards and the bit set in the image change them on purpose,
// so that the visit meets a channel in use.
TEST_P(EveryModel, HasEveryCellListAndHelpPageAndIsNotChangedByShowingThem) {
  ScriptedEdition pc(Model::FromIndex(GetParam()), {"/RUNDKAM"});
  const std::string initial = Hex(pc.Image(), 0, 0x1000);
  pc.Type("<A-p>a");
  EXPECT_EQ(Hex(pc.Image(), 0, 0x1000), initial);

  pc.Type("146.5<Enter>");
  pc.Image().Set(kExtendedItems, true);
  pc.VisitEverything({kOpenCharacters});
}

INSTANTIATE_TEST_SUITE_P(EditionB, EveryModel, testing::Range(0, 4));

// Row 1 is the channel with its 20-byte entry at 0x364 and its name at 0x6D8. A frequency is six
// decimal digits of kHz, so 146.00625 is stored as 146006, and the receive cell writes the
// transmit frequency too while the two are equal. In the second step the blank sets bit 80 of the
// first byte, 14 to 94, and Backspace sets the same bit of byte 12, which shows as "n". On the
// transmit frequency's first byte, bit 80 means Inhibit.
TEST(EditionB, ChannelCellsReachTheirBytes) {
  // The tone bytes at 0x36A are two halves of 12 bits, receive then transmit. A tone is stored as
  // a number, 9 for 88.5. A code has 400 hex set, 200 more for I, and its octal digits in the low
  // bits: 023I is 400 + 200 + 13 = 613, and 241N is 4A1. Off adds 800 and keeps the rest, 613 to
  // E13; switching receive off as well makes both halves CA1.
  ScriptedEdition pc(kPmrMulti);
  // On the transmit cell "=" starts from the receive frequency: 146.12500 less four characters is
  // 146.1, and the 5 makes it 146.15. On item 23 the 40 is limited to 32, and the blank adds bit
  // 80 for L, giving A0. In 1______8 the leftmost digit is bit 80 and the rightmost bit 01, hence
  // 81.
  ExpectEdits(pc, {
                      {2, 1, "146.00625<Enter>", "146.00625", 0x364, "146006146006"},
                      {2, 1, ".125<Enter> <BS>", "146.12500n", 0x364,
                       "946125146125800800030202"
                       "80"},
                      {3, 1, " ", "Inhibit", 0x367, "946125"},
                      {3, 1, "=<BS><BS><BS><BS>5<Enter>", "146.15000", 0x367, "146150"},
                      {3, 1, "=<Enter>", "<-", 0x367, "146125"},
                      {4, 1, "88.5<Enter>", "88.5", 0x36A, "009009"},
                      {5, 1, "<Enter><Left><Enter>023i<Enter>", "023I", 0x36A, "009613"},
                      {4, 1, "<Enter><Down><Enter>", "91.5", 0x36A, "00A613"},
                      {4, 1, "241<Enter>", "241N", 0x36A, "4A1613"},
                      {5, 1, "of<Enter>", "", 0x36A, "4A1E13"},  // the code flag stays
                      {4, 1, "of<Enter>", "", 0x36A, "CA1CA1"},
                      {6, 1, "Yard<Enter>", "Yard", 0x6D8, "5961726420202020"},
                      {7, 1, " ", "ON", 0x36D, "C3"},
                      {8, 1, " ", "ON", 0x36D, "D3"},
                      {9, 1, " ", "L1", 0x36D, "D1"},
                      {9, 1, "<Enter><Down><Enter>", "L2", 0x36D, "D2"},
                      {10, 1, "<BS>", "Rpt2", 0x36D, "DE"},
                      {11, 1, "0<BS>", "(1________0)", 0x1BE, "40"},
                      {13, 1, "<BS><BS><BS><BS>", "Act4", 0x36E, "0C12"},
                      {14, 1, " ", "Act1", 0x36F, "92"},
                      {15, 1, " ", "ON", 0x36F, "9A"},
                      {16, 1, " ", "ON", 0x36F, "9E"},
                      {17, 1, "<BS>", "Both 3", 0x36E, "EC"},
                      {18, 1, "<BS>", "Mode4", 0x36F, "9D"},
                      {19, 1, " ", "B", 0x36E, "ED"},
                      {20, 1, "<BS>", "User", 0x373, "0F"},
                      {24, 1, "<BS>", "End", 0x373, "CF"},
                      {21, 1, "5l<Enter>", "5L", 0x374, "85"},
                      {21, 1, "<Enter><Down><Enter>", "6", 0x374, "06"},
                      {23, 1, "40<Enter> ", "32L", 0x374, "0600A0"},
                      {25, 1, "18", "1______8", 0x377, "81"},
                      {2, 1, "146.0125<Enter>", "146.01250n", 0x364, "146012"},
                      {184, 8, "67.0<Enter>", "67.0", 0x7E8, "800001"},
                  });
}

// A key on the receive cell of an empty channel first gives the channel the template's entry and
// name, so that none of the bytes that it was loaded with comes back, also when no frequency is
// typed; Backspace then sets the "n" (byte 12) there as on a channel in use. Moving over the cell
// changes nothing.
TEST(EditionB, AKeyOnAnEmptyChannelStartsItFromTheTemplate) {
  constexpr const char* kStale = "FF12345612345600000000000000000000000000";
  constexpr const char* kTemplate = "FF00008000008008000302020000000000000000";
  MemoryImage image = NewImage(InitialOf(kPmrMulti)->image, kPmrMulti);
  for (int channel = 2; channel <= 5; ++channel) {
    Put(image, ChannelEntryAt(channel).byte, kStale);
    Put(image, ChannelNameAt(channel).byte, "4F4C444E414D4520");
  }
  ScriptedEdition pc(kPmrMulti);
  pc.StartDir().Write("STALE.ZCF", WriteDataFile(image, variant::FileUse::kSave));
  pc.Type("<A-f>lstale<Enter>");
  pc.GoTo(item::kRxFrequency, 1);
  // From channel 1 the cursor passes 2 and 3 and stops on 2 again. This has to be checked before
  // the table below, whose first key replaces the bytes of channel 2.
  pc.Type("<Down><Down><Up>");
  EXPECT_EQ(Hex(pc.Image(), ChannelEntryAt(2).byte, 20), kStale);
  // Each row has a channel of its own, since the first key uses up the loaded bytes. Escape
  // abandons the typed text but not the template. FF stays in the first byte throughout, so the
  // channel remains empty.
  const struct {
    int channel;
    const char* keys;
    const char* entry;
  } keys[] = {
      {2, "<BS>", "FF00008000008008000302028000000000000000"},
      {3, "<Enter><Esc>", kTemplate},
      {4, "7<Esc>", kTemplate},
      {5, " ", kTemplate},
  };
  for (const auto& [channel, typed, entry] : keys) {
    SCOPED_TRACE(typed);
    pc.GoTo(item::kRxFrequency, channel);
    pc.Type(typed);
    EXPECT_EQ(Hex(pc.Image(), ChannelEntryAt(channel).byte, 20), entry);
    EXPECT_EQ(Hex(pc.Image(), ChannelNameAt(channel).byte, 8), "2020202020202020");
  }
}

// In each 12-bit half 800 means off and 400 is the code flag. C00 is thus a receive half that is
// off with a flag left over, and it becomes 800 where the transmit half is on, as with 000 or 40A.
// In C00C00 transmit is off as well, and both halves stay as loaded.
TEST(EditionB, AToneHalfThatIsOffLosesItsCodeFlagWhereAnOnTransmitHalfIsDrawn) {
  const struct {
    const char* loaded;
    const char* saved;
  } cases[] = {
      {"C00000", "800000"},
      {"C0040A", "80040A"},  // a transmit code keeps its flag
      {"000C00", "000C00"},  // a transmit half that is off is drawn blank, without comparing
      {"C00C00", "C00C00"},
  };
  ScriptedEdition pc(kPmrMulti);
  pc.Type("146.5<Enter><A-f>stone<Enter>");
  const std::string saved = pc.StartDir().Read("TONE.ZCF");
  // This is the data line for address 0350 with 16 (hex 10) bytes, up to the end of the first
  // channel's two frequencies, so the next six digits are the tone bytes at 0x356. The line break
  // in front ties the match to the start of a line.
  const std::string_view line = "\r\n035010146500146500";
  for (const auto& [loaded, expected] : cases) {
    // Each round starts from the first saved text, because the save at the end of a round
    // overwrites TONE.ZCF with the tidied bytes.
    std::string file = saved;
    file.replace(file.find(line) + line.size(), 6, loaded);
    pc.StartDir().Write("TONE.ZCF", file);
    pc.Type("<A-f>ltone<Enter>");
    EXPECT_TRUE(pc.Shows("Loading completed")) << pc.Picture();
    EXPECT_EQ(Hex(pc.Image(), 0x356, 3), expected) << loaded;
    pc.Type("<A-f>s<Enter>y");
    EXPECT_THAT(pc.StartDir().Read("TONE.ZCF"), HasSubstr(std::string(line) + expected)) << loaded;
  }
}

// Filling the sheet draws the rows out of view too, so that the pairs are tidied in all of them and
// what is saved does not depend on how far the list has been scrolled.
TEST(EditionB, EveryChannelRowIsDrawnWhenTheSheetIsFilled) {
  const MemoryImage initial = InitialOf(kPmrMulti)->image;
  MemoryImage image = NewImage(initial, kPmrMulti);
  Memory(image).Set(variant::kUnbanked, true);  // 99 channels in one list, which Down runs through
  const int channels[] = {0, 20, 60};
  for (const int channel : channels) {
    StoreRxFrequency(image, initial, channel, "146.125");
    Put(image, ChannelEntryAt(channel).byte + 6, "C01005");  // receive off, in code mode
  }
  ScriptedEdition pc(kPmrMulti);
  pc.StartDir().Write("TONE.ZCF", WriteDataFile(image, variant::FileUse::kSave));
  // The flags are taken from the saved file and not from the editor's image. A row that had not
  // been drawn before the save would give C0 here instead of 80.
  const auto savedFlags = [&] {
    pc.Type("<A-f>s<Enter>y");
    const auto saved = ReadDataFile(pc.StartDir().Read("TONE.ZCF"), InitialOf);
    std::string flags;
    for (const int channel : channels)
      flags += Hex(saved->image, ChannelEntryAt(channel).byte + 6, 1);
    return flags;
  };
  pc.Type("<A-f>ltone<Enter>");
  EXPECT_EQ(savedFlags(), "808080");
  pc.Type("<Down*21>");
  EXPECT_EQ(savedFlags(), "808080");
}

// Some rows need the ones before them. Item 123 does not take 654321 and keeps 123456 until item
// 182 is set to Enable; then the same keys store it. On item 62 the N adds bit 80 to the 03 that
// item 61 stored, giving 83.
TEST(EditionB, SettingCellsReachTheirBytes) {
  ScriptedEdition pc(kPmrMulti, {"/RUNDKAM"});
  // 300 is limited to 255, 0.5 is stored as 32 hex, 50 hundredths, and -12.525 as 812525, the
  // minus being bit 80 of the first byte. In "12e f" the blank is dropped, e and f show as * and
  // #, and the last byte counts the four digits.
  ExpectEdits(
      pc,
      {
          {33, 0, "<BS>", "Function 2", 0x039, "050402"},
          {35, 0, "<Enter><PgDn><PgDn><Enter><Down><Enter>", "Function 25       Hi", 0x050, "40"},
          {41, 0, "<Enter><PgDn><Enter>", "Mode 6, no banks", 0x052, "A0"},
          {44, 0, "Fleet<Enter>", "Fleet", 0x054, "A1"},
          {45, 0, "<Enter><Down><Enter>", "Type 2", 0x051, "1A"},
          {48, 0, "5<Enter>", "5", 0x041, "FF"},
          {51, 0, "  ", "Mode 3", 0x07F, "10"},
          {54, 0, "300<Enter>", "255", 0x043, "00"},
          {61, 2, "<BS>", "Mode 3", 0x169, "03"},
          {62, 2, "N<Enter>", "N", 0x169, "83"},
          {138, 1, "12e f<Enter>", "12*#", 0x2ED, "12EF0000000000000000000004"},
          {107, 0, "a`b<Enter>", "a`b", 0x080, "616062"},
          {106, 0, "12<Enter>9876<Enter>", "9876", 0x030, "9876"},
          {121, 0, "0.5<Enter>", "0.500", 0x058, "32"},
          {123, 0, "654321<Enter>", "", 0x032, "123456"},
          {182, 0, " ", "Enable", 0x010, "08"},
          {123, 0, "654321<Enter>", "654321", 0x032, "654321"},
          {137, 0, "<Enter><Down>an", "a____________n", 0x0A2, "0028"},
          {157, 0, "<BS>24<Enter>", "23", 0x00B, "0C"},
          {167, 0, "-12.525<Enter>12.51<Enter><Enter><Enter>", "-12.52500", 0x012, "812525"},
          {171, 0, "a1b2c3<Enter>", "A1B2C3", 0x00D, "A1B2C3"},
      });
}

// The offset starts from the text that its cell shows, so a key typed in front of it stands alone.
TEST(EditionB, ATypedFrequencyEndsAtItsFirstBlank) {
  ScriptedEdition pc(kPmrMulti, {"/RUNDKAM"});
  // A minus put in front of an offset that is negative already leaves 801500 as it was. On the
  // receive cell, 1 typed before 45.00000 gives 1.00000, not 145.
  ExpectEdits(pc, {
                      {167, 0, "45.1<Enter>", "45.10000", 0x012, "045100"},
                      {167, 0, "<Enter>5<Enter>", "5.00000", 0x012, "005000"},
                      {167, 0, "-1.5<Enter><Enter><Enter>", "- 1.50000", 0x012, "801500"},
                      {167, 0, "<Enter><Home>-<Enter>", "- 1.50000", 0x012, "801500"},
                      {2, 1, "45<Enter>", "45.00000", 0x364, "045000045000"},
                      {2, 1, "<Enter>1<Enter>", "1.00000", 0x364, "001000001000"},
                  });
}

// A star is stored as A here and unused places as F, so 12* gives 12AFFFFF. In 1+3 the plus leaves
// the digit 0, and its place, the second, is marked as 40 in the last byte, counting from bit 80.
// Numbers are limited at both ends, 90 to 60 and 0.05 to 0.06. Item 144 has no keys, so its row
// checks what is stored already.
TEST(EditionB, FiveToneCellsReachTheirBytes) {
  ScriptedEdition pc(kPmrMulti);
  ExpectEdits(pc, {
                      {64, 31, "12*<Enter>", "12*", 0x2DA, "12AFFFFF"},
                      {65, 31, "17", "1_____7", 0x2DE, "82"},
                      {82, 0, "1+3<Enter>", "1+3", 0x1D5, "103FFFFF40"},
                      {83, 8, "All<Enter>", "All", 0x588, "416C6C"},
                      {83, 8, " ", "(ID-Dec)", 0x1D3, "41"},
                      {83, 8, " Any<Enter>", "Any", 0x1D3, "05"},
                      {86, 0, " ", "Rp1", 0x1DA, "80"},
                      {86, 0, "<Enter><Down><Down><Enter><Down><Down><Enter>", "2", 0x1DA, "02"},
                      {86, 0, "40<Enter>", "32", 0x1DA, "20"},
                      {86, 8, " ", "---", 0x1D1, "00"},
                      {87, 0, "<BS>", "OFF", 0x1DB, "04"},
                      {101, 0, "90<Enter>", "60.000", 0x072, "3C"},
                      {143, 14, "1000<Enter>", "1000", 0x0DC, "0D24"},
                      {144, 14, "", "979", 0x116, "1119"},
                      {145, 14, "400<Enter>", "400*", 0x118, "0715"},
                      {147, 8, "0.05<Enter>", "0.060", 0x12B, "06"},
                      {148, 0, "1<Enter>", "1.004", 0x12C, "6E"},
                  });
}

// The last three steps belong together. 100 is raised to 250.0 and stored as 3510; once item 186
// says One tone, item 189 shows dashes and Enter on it brings a message, but its bytes remain.
TEST(EditionB, TwoToneCellsReachTheirBytes) {
  ScriptedEdition pc(kLmrSimple);
  ExpectEdits(pc, {
                      {2, 0, "146.5<Enter>", "146.50000", 0x350, "146500"},
                      {18, 0, " ", "Mode2", 0x35B, "00"},
                      {26, 0, "7<Enter>", "3", 0x363, "03"},
                      {26, 0, "<Enter><Up><Enter>", "2", 0x363, "02"},
                      {92, 2, "500<Enter>", "500.0", 0x0EE, "91"},
                      {94, 2, " ", "ON", 0x1E7, "01"},
                      {96, 3, "<Enter><Down><Enter>", "ON", 0x1D1, "FF"},
                      {104, 0, "300<Enter>", "0.300", 0x123, "1E"},
                      {189, 0, "100<Enter>", "250.0", 0x0C2, "3510"},
                      {186, 0, " ", "One tone", 0x220, "0F"},
                      {189, 0, "<Enter>", "----------", 0x0C2, "3510"},
                  });
  EXPECT_TRUE(pc.ShowsMessage("R2te"));
  pc.GoTo(item::kChannelName);
  pc.Type("<Enter>");
  EXPECT_TRUE(pc.ShowsMessage("Rexc"));
}

// Tone 1, Tone 2, Grp and Name stand above the receiving times, LED to Scan above the call
// settings. Columns count the words of the item list, the gaps between the items included: Up from
// the times comes back no further right than Name, Up from the call settings no further left than
// the gap before LED, and so on LED.
TEST(EditionB, ArrowsLeadFromTheTwoToneCodesToTheSheetBelowTheCursor) {
  constexpr int kName = 6, kLed = 8, kScan = 18;
  // The column counts just for the cases that end on the two-tone codes; elsewhere the 0 is
  // filler. Left and Right also cross between the two lower sheets: from under Tone 1, Right and
  // Up end on LED, and from the call settings, Left and Up end on Name.
  const struct {
    const char* keys;  // from LED, on the last row
    editor::SheetId sheet;
    int column;  // of the two-tone codes
  } cases[] = {
      {"<Down>", sheet::kTwoToneCall, 0},
      {"<Right*2><Down>", sheet::kTwoToneCall, 0},
      {"<Right*3><Down>", sheet::kTwoToneCall, 0},
      {"<Left*4><Down>", sheet::kTwoToneSettings, 0},
      {"<Left><Down>", sheet::kTwoToneSettings, 0},
      {"<Left*4><Down><Right><Up>", sheet::kTwoToneCodes, kLed},
      {"<Left><Down><Up>", sheet::kTwoToneCodes, kName},
      {"<Right*5><Down><Up>", sheet::kTwoToneCodes, kScan},
      {"<Right*3><Down><Left><Up>", sheet::kTwoToneCodes, kName},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.keys);
    ScriptedEdition pc(kLmrMulti);
    pc.GoTo(item::kLed, 3);
    pc.Type(test.keys);
    EXPECT_EQ(pc.Current().defined.id, test.sheet);
    if (test.sheet == sheet::kTwoToneCodes) {
      EXPECT_EQ(pc.Current().column, test.column);
    }
  }

  ScriptedEdition pc(kLmrMulti);
  pc.GoTo(item::kLed, 3);
  pc.Type("<Left*4><F1>");
  EXPECT_TRUE(pc.ShowsBox("HrxfG"));
}

TEST(EditionB, ChannelsAreMarkedCopiedAndShiftedWithinTheirBank) {
  ScriptedEdition pc(kPmrMulti);
  // Rows count from 0 and a bank has 16 channels, so Down 20 times stops at 95, shown as .16. F8
  // copies the channel and F9 pastes it there.
  pc.Type("<PgUp>146.5<Enter><F8><Down*20><F9><Left><Enter><Up><Up><Up><Enter>");
  EXPECT_EQ(pc.Current().row, 95);
  EXPECT_EQ(Hex(pc.Image(), 0x07B, 1), "04");
  EXPECT_THAT(pc.Row(6), HasSubstr(" 6T"));
  EXPECT_THAT(pc.Row(22), HasSubstr(".16     146.50000"));

  // Up 15 times leads from 95 to 80, the first of the bank. Inserting there pushes the copy on
  // channel 95 out of the bank, after a question. Then 0xD8C, channel 95, and 0xDA0, channel 96,
  // both hold FF: the copy is gone and has not slipped into the next bank.
  pc.Type("<Up*15><Enter><Down><Enter><Ins>");
  EXPECT_TRUE(pc.ShowsBox("Achins"));
  pc.Type("y");
  EXPECT_THAT(pc.Row(9), HasSubstr("m 2 A   146.50000"));
  EXPECT_EQ(Hex(pc.Image(), 0xD8C, 1) + Hex(pc.Image(), 0xDA0, 1), "FFFF");

  // The channel copied with F8 does not outlast the change of model, so F9 finds nothing to paste.
  pc.Type("<A-m><Up><Enter>y<F9>");
  EXPECT_TRUE(pc.ShowsMessage("Rc_emp"));
}

TEST(EditionB, TheSheetMenuFollowsModelAndMode) {
  ScriptedEdition pc(kLmrSimple);
  const auto hotKeys = [&] {
    std::string keys;
    for (const auto& entry : pc.Editor().presentation.SheetOrderList()) keys += entry.hotKey;
    return keys;
  };
  EXPECT_EQ(hotKeys(), "MKDOS2C");
  // The model changes while sheet 2 is open. R, T and U take the place of 2 in the menu, so the
  // editor has to land on another sheet, here the channels.
  pc.Type("<A-s>2<A-m>rundkam<Down><Down><Enter>y");
  EXPECT_EQ(hotKeys(), "MKDOSRTUCV");
  EXPECT_EQ(pc.Current().defined.id, sheet::kChannels);
  EXPECT_THAT(pc.Row(2), HasSubstr("PMR Simple+"));
}

// The help of the maker value names the sheet on which its rows appear.
TEST(EditionB, ExtraItemsAppearOnTheSheetThatTheirHelpNames) {
  ScriptedEdition pc(kLmrMulti, {"/RUNDKAM"});
  pc.GoTo(182);
  pc.Type("<Enter><Down><Enter>");
  EXPECT_EQ(pc.CellText(), "Enable");
  pc.Type("<F1>");
  EXPECT_THAT(pc.Picture(), HasSubstr("two more rows on the sheet Access and signals"));
  pc.Type("<Esc>");
  pc.GoTo(123);
  EXPECT_THAT(pc.Picture(), HasSubstr("Access and signals"));
  EXPECT_THAT(pc.Picture(), HasSubstr("Six-digit code"));
}

TEST(EditionB, StoredSettingsAreLimitedAndTheDesktopIsTiled) {
  ScriptedEdition pc(kPmrMulti);
  std::string settings = pc.ProgramDir().Read("XK5530B.ENV");
  EXPECT_EQ(settings.size(), 122U);
  // The length 4 has to be given, because the bytes contain a zero at which a plain C string would
  // end. The program reads the changed files when it is opened again below.
  settings.replace(0, 4, "\5\0\xFF\xFF", 4);
  settings[8] = 7;
  pc.ProgramDir().Write("XK5530B.ENV", settings);
  // The tile goes in front of the file's own text. Its first line draws as abc, since `e takes up
  // no place, and repeats across row 20; its second line leaves row 21 without an "a".
  pc.ProgramDir().Write("XK5530B.OVL",
                        "#bg0\nab`ec\n`e\n#\n" + pc.ProgramDir().Read("XK5530B.OVL"));
  pc.Open<Program>();
  pc.Type("<A-s>o");
  EXPECT_THAT(pc.Row(2), HasSubstr("PMR Simple"));
  EXPECT_THAT(pc.Row(20), HasSubstr("abcabcabc"));
  EXPECT_THAT(pc.Row(21), Not(HasSubstr("a")));

  // These give an LMR Multi radio with the initial file of a Simple one.
  settings.replace(0, 4, "\0\0\2\0", 4);
  pc.ProgramDir().Write("XK5530B.ENV", settings);
  pc.Open<Program>();
  pc.Type("<A-f>sodd<Enter><A-f>lodd<Enter>");
  EXPECT_TRUE(pc.Shows("Loading completed")) << pc.Picture();
  EXPECT_THAT(pc.Row(2), HasSubstr("LMR Multi"));
}

// The cell and the paper leave out the comment's characters of 128 and above; the panel shows them,
// and an edit keeps them.
TEST(EditionB, TheCommentKeepsItsOwnCharacters) {
  MemoryImage image = NewImage(InitialOf(kPmrMulti)->image, kPmrMulti);
  // The fourth byte, 01, is a control character. The five bytes between A and ` show in the cell
  // as five blanks. Opening and closing the cell turns the 01 into 20 and leaves the high
  // characters as they are.
  Put(image, 0x080, "4180B001E99B60C9");
  ScriptedEdition pc(kPmrMulti);
  pc.StartDir().Write("SIGNS.ZCF", WriteDataFile(image, variant::FileUse::kSave));
  pc.Type("<A-f>lsigns<Enter>");
  EXPECT_THAT(pc.Row(3), HasSubstr(" A\x80\xB0 \xE9\x9B`\xC9"));
  pc.GoTo(107);
  EXPECT_EQ(pc.CellText(), "A     `");
  pc.Type("<Enter><Enter>");
  EXPECT_EQ(Hex(pc.Image(), 0x080, 8), "4180B020E99B60C9");
  pc.Type("<A-p>c");
  EXPECT_THAT(pc.StartDir().Read("PRINTER.TXT"), StartsWith("SIGNS.ZCF (PMR) A     `  "));
}

TEST(EditionB, PrintingReachesEveryChannelAndTheOwnCharacters) {
  ScriptedEdition pc(kPmrMulti);
  pc.GoTo(41);
  pc.Type("  ");
  pc.GoTo(item::kRxFrequency, 98);
  pc.Type("146.5<Enter>");
  pc.GoTo(item::kChannelRxCodes, 98);
  // Printing starts straight after the 8, so both digits must have reached the image without an
  // Enter.
  pc.Type("28<A-p>a");
  const std::string paper = pc.StartDir().Read("PRINTER.TXT");
  for (const char* text : {"NONAME.ZCF (PMR)", " 99     146.50000", "_2_____8", " 32  12332",
                           "Programable Characters", "(P)"}) {
    EXPECT_THAT(paper, HasSubstr(text));
  }
  EXPECT_THAT(paper, Not(HasSubstr("Maker values")));
}

}  // namespace
}  // namespace zarn::variantb
