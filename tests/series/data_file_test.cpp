// Data files, exchange files and the radio's identify answers.
#include <gmock/gmock.h>

#include "series/model/data_header.h"
#include "series/sample_radio.h"

namespace zarn::series {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Changes the first occurrence. If the part is missing, replace throws, so a case whose text no
// longer matches the file cannot pass unnoticed.
std::string Replaced(std::string text, std::string_view part, std::string_view by) {
  return text.replace(text.find(part), part.size(), by);
}

std::string FileOf(const SampleRadio& radio) { return WriteDataFile(radio.image, radio.model); }

auto Read(std::string_view file, DataSource source = DataSource::kFile) {
  return ReadDataFile(file, source, DeliveredImages(), SampleKeyLines());
}

TEST(SeriesDataFile, HoldsTheModelsMemoryAndLoadsAgain) {
  for (const Model model : {kSmallLmr, kLargePmr}) {
    SampleRadio radio(model);
    radio.Use(31);
    Memory(radio.image).Set(kComment, "Depot");
    radio.Normalise();
    const std::string file = FileOf(radio);
    EXPECT_THAT(file,
                StartsWith("17050200\r\n#Depot" + std::string(27, ' ') + "\r\n00001017050200"));
    // Two header lines, then sixteen bytes a line: 128 lines hold 0x800 bytes and 368 hold 0x1700.
    EXPECT_EQ(std::ranges::count(file, '\n'), model.extended ? 370 : 130);
    // The added note has no line end, which is accepted for a comment though not for a data line.
    const auto record = Read(file + "# a note");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->StatedModel(), model);
    EXPECT_EQ(record->memory, radio.image);
  }
}

// The cases differ from a good file in one place each, so the fault can be traced to it. The newer
// version is set in the memory bytes at address 0, while the header line still says 0200. A block
// at 1000 is foreign to the small model, and one at 0900 falls between the large model's ranges.
// The two bytes at 1EFF begin on its last address and run one past it. Turning the line for 1A00
// into a comment takes its sixteen bytes away.
TEST(SeriesDataFile, RefusesWhatIsDamagedOrForeign) {
  const std::string small = FileOf(SampleRadio(kSmallLmr));
  const std::string large = FileOf(SampleRadio(kLargeLmr));
  const std::tuple<std::string, LoadFault, std::string_view> cases[] = {
      {"", LoadFault::kBadFormat, "Rdpaterr"},
      {Replaced(small, "1705", "1327"), LoadFault::kBadFormat, "Rdpaterr"},
      {small.substr(0, small.size() - 2), LoadFault::kBadFormat, "Rdpaterr"},
      {small + "\r\n", LoadFault::kBadFormat, "Rdpaterr"},
      {Replaced(small, "\n004010", "\n00401G"), LoadFault::kBadFormat, "Rdpaterr"},
      {Replaced(small, "00001017050200", "00001017050300"), LoadFault::kNewerVersion, "Rdpaterr"},
      {large.substr(0, small.size()), LoadFault::kNoMakerText, "Rdpaterr"},
      {small + "10000100\r\n", LoadFault::kExtraBytes, "Rovmap"},
      {large + "09000100\r\n", LoadFault::kExtraBytes, "Rovmap"},
      {large + "1EFF020000\r\n", LoadFault::kExtraBytes, "Rovmap"},
      {Replaced(large, "\n1A0010", "\n#1A0010"), LoadFault::kMissingBytes, "Rsmap"}};
  for (const auto& [file, fault, message] : cases) {
    const auto record = Read(file);
    ASSERT_FALSE(record);
    EXPECT_EQ(record.Error(), fault);
    EXPECT_EQ(ReportFileError(record.Error()).message, message);
  }
  // The same foreign number is a bad format in a file but another model when it comes from a
  // radio.
  EXPECT_EQ(Read(Replaced(small, "1705", "1327"), DataSource::kRadio).Error(),
            LoadFault::kOtherModel);
  EXPECT_FALSE(ParseInitialFile(large.substr(0, small.size())));
}

TEST(SeriesDataFile, InVersion1TheInhibitFlagMeansNotInUse) {
  SampleRadio radio(kSmallLmr);
  radio.Use(0);
  // The top bit of this byte is the flag: 95 goes out as 15 in version 1. The writer must work on
  // a copy, as the radio still holds 95 afterwards.
  radio.Poke(0x1C0, "95");
  const std::string toOld = WriteExchangeFile(radio, {1, 0}, false, SampleKeyLines());
  EXPECT_THAT(toOld, testing::AllOf(StartsWith("17050100"), HasSubstr("\n01C010150000"),
                                    Not(HasSubstr("\n002010"))));
  EXPECT_EQ(radio.Hex({0x1C0, 1}), "95");
  EXPECT_THAT(WriteExchangeFile(radio, {1, 0}, true, SampleKeyLines()),
              testing::AllOf(StartsWith("17050000"), HasSubstr("\n00001017050100")));

  // With the version byte at 1, loading reads the flagged 95 as a channel not in use, stores FF,
  // and raises the version to 2.
  radio.Poke(0x002, "01");
  const auto record = Read(FileOf(radio));
  EXPECT_EQ(record->memory[0x1C0], 0xFF);
  EXPECT_EQ(record->memory[0x002], 2);
}

// The status bytes stand behind 34 characters of filler. An answer that stops before them is still
// accepted, and then reports no EEPROM.
TEST(SeriesIdentity, TellsTheUnitsByVersion) {
  const auto identify = [](std::string_view bytes) {
    return *ReadDataHeader("17050200\r\n#" + std::string(34, 'x') + std::string(bytes) + "\r\n",
                           HeaderKind::kIdentity);
  };
  const FileHeaderInfo full = identify("\x03\x5B\x44\x02");
  EXPECT_EQ(full.model, kLargePmr);
  EXPECT_TRUE(full.hasEeprom && full.hasExtension && full.customised && full.hasFiveToneUnit);
  EXPECT_EQ(full.scrambler, Scrambler::kOu250);
  EXPECT_EQ(full.optionUnit, OptionUnit::kNone);

  const FileHeaderInfo older = identify("\x03\x01\x04\x01");
  EXPECT_EQ(older.scrambler, Scrambler::kNone);
  EXPECT_EQ(older.optionUnit, OptionUnit::kUnknown);
  EXPECT_EQ(identify("\x01\x01\x02\x0B").optionUnit, OptionUnit::kTrunking);
  EXPECT_FALSE(identify("").hasEeprom);
  // The comment ends at the control character, and what follows it is dropped. Blanks fill it up
  // to sixteen characters.
  EXPECT_EQ(
      ReadDataHeader("17058200\r\n#Fleet\x01 0123456789", HeaderKind::kCustomisation)->comment,
      "Fleet           ");
  EXPECT_EQ(ReadDataHeader("17050300\r\n#", HeaderKind::kIdentity).Error(),
            HeaderFault::kNewerVersion);
}

}  // namespace
}  // namespace zarn::series
