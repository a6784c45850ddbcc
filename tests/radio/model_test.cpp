/*
 * Checks the conversions between the text a user types or sees and the bytes a radio stores.
 * Fields are written and compared as hex text, so the decimal digits of a frequency can be read
 * straight from the test. Parsed frequencies count units of 10 Hz, 14600000 being 146 MHz. A
 * signed frequency that is refused leaves its field alone, which shows because the field starts
 * from a known value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "radio/model/channel_shift.h"
#include "radio/model/data_file_text.h"
#include "radio/model/digits.h"
#include "radio/model/frequency.h"
#include "radio/model/key_options.h"
#include "radio/model/squelch.h"
#include "radio/model/tone_divider.h"
#include "support/hex.h"

namespace zarn::radio {
namespace {

using support::BytesToHex;
using ::testing::ElementsAre;

std::vector<std::uint8_t> Bytes(std::string_view hex) { return *support::HexToBytes(hex); }

// Three digits are stored behind the point and imply the rest: 012 means .01250 and 018 means
// .01875. Digits that fit no step show asterisks, and the top bit of the first digit, as in
// 845000, is left out.
TEST(Frequency, ShowsTheStepThatTheDigitsImply) {
  const std::pair<const char*, const char*> cases[] = {
      {"155012", "155.01250"}, {"146006", "146.00625"}, {"150007", "150.00750"},
      {"155018", "155.01875"}, {"845000", " 45.00000"}, {"000500", "  0.50000"},
      {"155001", "155.001**"}, {"15A000", "15A.000**"}};
  for (const auto& [digits, text] : cases) EXPECT_EQ(FormatFrequency(Bytes(digits)), text);
}

TEST(Frequency, IsLimitedAndStoredBesideItsFlag) {
  auto field = Bytes("800000");
  StoreFrequencyDigits(field, *ParseFrequency("155.0126"));
  // The flag is the top bit: its 8 stays beside the 1 of 155012 and makes the 9. What is finer
  // than the stored digits is dropped.
  EXPECT_EQ(BytesToHex(field), "955012");
  // That top bit leaves 7 as the highest first digit, so 800 is brought down to 799.995 MHz.
  EXPECT_EQ(ParseFrequency("800"), 79999500);
  EXPECT_EQ(ParseFrequency("155.001**"), std::nullopt);
}

TEST(Frequency, SignedOnesLieOnA25KilohertzStep) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"45.125", "045125", " 45.12500"},
      {"- 1.50000", "801500", "- 1.50000"},
      {"+120", "099975", " 99.97500"},
      {"45.13", "021400", " 21.40000"},
      {"-", "021400", " 21.40000"}};
  // The sign lies in the top bit, so -1.5 is stored as 801500. 120 is brought down to 99.975,
  // while 45.13 is off the 25 kHz step and leaves 021400 standing.
  for (const auto& [typed, stored, shown] : cases) {
    auto field = Bytes("021400");
    StoreSignedFrequency(field, typed);
    EXPECT_EQ(BytesToHex(field), stored) << typed;
    EXPECT_EQ(FormatSignedFrequency(field), shown);
  }
  EXPECT_EQ(FormatSignedFrequency(Bytes("045130")), std::nullopt);
}

// Read as far as the number goes, a text is never refused for what follows it; one that begins
// with no number is no frequency.
TEST(Frequency, ALeadingNumberIsReadToItsEndAndToTheNearest10Hertz) {
  const std::pair<const char*, int> channels[] = {{"1 45.00000", 100000},
                                                  {" 146.0062499", 14600625},
                                                  {"900", kHighestFrequency},
                                                  {"145.5.5", 14550000},
                                                  {"1.46e2", 14600000}};
  for (const auto& [typed, value] : channels) EXPECT_EQ(LeadingFrequency(typed), value) << typed;

  EXPECT_EQ(LeadingFrequency("."), std::nullopt);

  // A shown negative offset, taken as it is, keeps its value; a text with no number changes
  // nothing.
  const std::tuple<const char*, const char*, const char*> offsets[] = {
      {"5 45.10000", "005000", "  5.00000"}, {"- 1.50000", "801500", "- 1.50000"},
      {"-  7 5", "807000", "- 7.00000"},     {"- -1", "021400", " 21.40000"},
      {"N", "021400", " 21.40000"},          {"-1.5 0", "801500", "- 1.50000"},
      {"120", "099975", " 99.97500"},        {"12.5249999", "012525", " 12.52500"},
      {"12.51", "021400", " 21.40000"}};
  for (const auto& [typed, stored, shown] : offsets) {
    auto field = Bytes("021400");
    StoreSignedFrequency(field, typed, FrequencyReading::kLeadingNumber);
    EXPECT_EQ(BytesToHex(field), stored) << typed;
    EXPECT_EQ(FormatSignedFrequency(field), shown);
  }
}

TEST(Squelch, TellsTonesFromCodes) {
  EXPECT_EQ(FindTone(kCtcssTones, " 88.5"), 8);
  EXPECT_EQ(FindTone(kCtcssTones, "88.6"), std::nullopt);
  EXPECT_EQ(FindTone(kCtcssTones, "100"), std::nullopt);
  // Codes are three octal digits, so 028 is refused further down; a missing letter counts as N.
  EXPECT_EQ(ParseSquelchCode(" 023i"), (SquelchCode{023, true}));
  EXPECT_EQ(SquelchCodeText(*ParseSquelchCode("754")), "754N");
  for (const char* refused : {"23I", "028", "0234", "023 I", ""}) {
    EXPECT_EQ(ParseSquelchCode(refused), std::nullopt) << refused;
  }
}

TEST(ToneDivider, EncodesRecordsWordsAndWindows) {
  std::array<std::uint8_t, 2> record{};
  ToneToDividerRecord(record, 1000);
  EXPECT_THAT(record, ElementsAre(18, 7));
  ToneToDividerRecord(record, 300, true);
  EXPECT_THAT(record, ElementsAre(0x80 + 10, 44));
  ToneToDividerRecord(record, 1000, false, Reference::kAlternate);
  EXPECT_THAT(record, ElementsAre(13, 12));
  ToneToToneWord(record, 1000);
  EXPECT_THAT(record, ElementsAre(13, 36));

  auto pair = Bytes("00000000");
  FitDecodeWindow(pair, 1000);
  const support::ConstMemory window(pair);
  // The limits lie about 2.2 percent to either side of 1000, and whole divider bytes meet them
  // only nearly, hence the tolerance of 2.
  EXPECT_NEAR(RoundTone(DividerRecordToTone(window.Sub(kLowerDivider))), 978, 2);
  EXPECT_NEAR(RoundTone(DividerRecordToTone(window.Sub(kUpperDivider))), 1022, 2);
}

TEST(Digits, DtmfNumbersAndToneCodes) {
  auto number = Bytes("0000000000");
  // The blank is dropped, * and e both become E, # and f both become F. Reading back needs the
  // count, since the unused 00 looks like two digits.
  EXPECT_EQ(StoreDtmfText(number, "12 ab*#ef"), 8);
  EXPECT_EQ(BytesToHex(number), "12ABEFEF00");
  EXPECT_EQ(DtmfText(number, 8), "12AB*#*#");

  const auto code = ParseToneCode("1g +2", 10);
  EXPECT_EQ(BytesToHex(code->digits), "1A02FFFF");
  // The + is stored as digit 0 in the third place, and bit 0x20, third from the top, tells it from
  // a real 0.
  EXPECT_EQ(code->mask, 0x20);
  EXPECT_EQ(ToneCodeText(code->digits, code->mask, 10), "1*+2");
}

TEST(KeyOptions, SurviveOnlyWhileAKeyCarriesTheirFunction) {
  std::array<std::uint8_t, 0x51> image{30, 34, 35};
  image[0x50] = 0xF3;
  DeriveKeyOptionBits(image, {0, 3}, 29);
  EXPECT_EQ(image[0x50], 0xDD);
}

TEST(ChannelShift, MovesChannelsAndTheirMarks) {
  std::string channels = "abcdef";
  std::array<std::uint8_t, 4> marks{1, 2, 4, kNoMark};
  const ChannelShift shift{.marks = marks,
                           .copy = [&](int from, int to) { channels[to] = channels[from]; },
                           .clear = [&](int channel) { channels[channel] = '-'; }};
  // Channel 3 has to move up before channel 2, or c would overwrite d. e falls off at 4, and f
  // lies beyond the range.
  shift.Insert(2, 4);
  EXPECT_EQ(channels, "ab-cdf");
  EXPECT_THAT(marks, ElementsAre(1, 3, 4, kNoMark));
  shift.Delete(1, 4);
  EXPECT_EQ(channels, "a-cd-f");
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, kNoMark));
  EXPECT_EQ(LastShiftedChannel(16, 160, true), 31);
  EXPECT_EQ(LastShiftedChannel(16, 99, false), 98);
}

TEST(DataFileText, WritesAndReadsLines) {
  const std::vector<std::uint8_t> image(0x22, 0xAB);
  const std::string file =
      FormatHeaderLines("1705", "0200", "a\tb") + FormatDataLines(image, {0x10, 18});
  // The 18 bytes from 0x10 make two lines, each with a four-digit address, a two-digit length and
  // the bytes: 0010 with 10, then 0020 with 02. The tab in the comment becomes a blank.
  EXPECT_EQ(file, "17050200\r\n#a b\r\n001010ABABABABABABABABABABABABABABABAB\r\n002002ABAB\r\n");
  EXPECT_EQ(ParseFileHeader(file)->version, "0200");
  EXPECT_EQ(ParseFileHeader("17050200\n#a"), std::nullopt);
  EXPECT_EQ(SplitDataFile(file).data.size(), 2);
  EXPECT_TRUE(SplitDataFile(file + "00").cutOff);
  // As DOS editors leave it, with one Ctrl-Z or more.
  for (const char* end : {"\x1A", "\x1A\x1A"}) {
    EXPECT_EQ(SplitDataFile(file + end).data.size(), 2);
    EXPECT_FALSE(SplitDataFile(file + end).cutOff);
  }
  EXPECT_EQ(ParseDataLine("1e0001ff")->address, 0x1E00);
  for (const char* bad : {"", "0020", "002002AB", "002001ABAB", "002001AG"}) {
    EXPECT_FALSE(ParseDataLine(bad)) << bad;
  }
  // 100 is added to the number, so 081, read as decimal, gives 181; -200 would stay negative and
  // gives 1.
  EXPECT_EQ(ErrorReportCode("*081\r\nNo echo\r\n"), 181);
  EXPECT_EQ(ErrorReportCode("*-200"), 1);
}

}  // namespace
}  // namespace zarn::radio
