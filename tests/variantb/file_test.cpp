/*
 * Checks the text form in which an image is saved or sent, and the answer by which a radio tells
 * what it is. WriteDataFile turns an image into a header, a comment line and lines of 16 bytes;
 * ReadDataFile goes the other way, with the initial image of the model to start from, and returns
 * an image or a fault. ReadDataHeader finds the tone unit in an answer, and the two ConvertTones
 * functions use it to move tone dividers between the data's clock and the radio's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "initial_files.h"
#include "radio/model/tone_divider.h"
#include "support/text.h"
#include "variantb/model/radio_info.h"
#include "variantb/model/two_tone.h"

namespace zarn::variantb {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;
using variant::FileUse;
using variant::LoadFault;

// The first match is replaced, and there must be one: a failed find gives npos, at which replace
// throws, so a case that no longer fits cannot pass with an unchanged text.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST(DataFile, TheMakersTextsAreWholeOnlyInTheLastLines) {
  MemoryImage image = InitialOf(kPmrMulti)->image;
  Put(image, 0x080, "4101");
  const auto lines = support::SplitLines(WriteDataFile(image, FileUse::kSave));
  ASSERT_EQ(lines.size(), 260U);
  EXPECT_EQ(lines[0], "13270300");
  EXPECT_EQ(lines[1], "#A" + std::string(31, ' '));
  EXPECT_THAT(lines[129], EndsWith("2A41524E20496E63"));
  EXPECT_THAT(lines[257], EndsWith("2A41524E20496E63"));
  EXPECT_EQ(lines[258], "0FF01020202020202020205A41524E20496E63");
  EXPECT_EQ(lines[259], "07F01000000000000000005A41524E20496E63");
}

// The dealer's first data line is 0030, so the 0x30 bytes below it are not sent. The maker's lines
// start at 0000, and the maker's header has 00 where the dealer's has the 2 that was passed in.
TEST(DataFile, OnlyTheMakerWritesTheMakerArea) {
  const MemoryImage image = InitialOf(kLmrSimple)->image;
  const auto dealer = support::SplitLines(WriteDataFile(image, FileUse::kWriteRadio, 2));
  EXPECT_EQ(dealer.size(), 128U);
  EXPECT_EQ(dealer[0], "13270200");
  EXPECT_THAT(dealer[2], StartsWith("003010"));
  const auto maker = support::SplitLines(WriteDataFile(image, FileUse::kWriteRadioAsMaker, 2));
  EXPECT_EQ(maker[0], "13270000");
  EXPECT_THAT(maker[2], StartsWith("000010132702"));
}

TEST(DataFile, RefusesWhatIsNotOneWholeImageOfItsModel) {
  const std::string simple = WriteDataFile(InitialOf(kPmrSimple)->image, FileUse::kSave);
  const std::string multi = InitialFile(kPmrMulti);
  const std::string zeros = std::string(32, '0') + "\r\n";
  // A header that names another model is kOtherModel, while bytes at 0000 that disagree with the
  // header are kBadImage. Cutting the text before the last 07F010 or 0FF010 takes the closing
  // lines away. 00A8 is a bad address because lines start at multiples of 16.
  const std::pair<std::string, LoadFault> cases[] = {
      {Replaced(simple, "13270300\r\n", "132703\r\n"), LoadFault::kBadHeader},
      {Replaced(simple, "1327", "1705"), LoadFault::kOtherModel},
      {Replaced(simple, "0300", "0100"), LoadFault::kOtherModel},
      {Replaced(simple, "0300", "0301"), LoadFault::kOtherModel},
      {Replaced(simple, "000010132703", "000010132803"), LoadFault::kBadImage},
      {Replaced(simple, "000010132703", "000010132704"), LoadFault::kBadImage},
      {simple.substr(0, simple.rfind("07F010")), LoadFault::kBadImage},
      {multi.substr(0, multi.rfind("0FF010")), LoadFault::kBadImage},
      {simple + "080010" + zeros, LoadFault::kExtraLines},
      {Replaced(simple, "00A010" + zeros, ""), LoadFault::kMissingLines},
      {Replaced(simple, "\r\n00A010", "\r\n00A810"), LoadFault::kBadAddress},
  };
  for (const auto& [file, fault] : cases) {
    const auto loaded = ReadDataFile(file, InitialOf);
    ASSERT_FALSE(loaded) << file.substr(0, 60);
    EXPECT_EQ(loaded.Error().fault, fault) << file.substr(0, 60);
  }
  // A header with 02 is accepted although the image itself says 03.
  EXPECT_TRUE(ReadDataFile(Replaced(simple, "0300", "0200"), InitialOf));
  EXPECT_FALSE(ReadDataFile(simple, [](Model) { return std::nullopt; }));
}

std::string Answer(std::string_view firstLine, std::string_view flags) {
  return std::string(firstLine) + "\r\n#" + support::PadText("Taxi 7", 35) + std::string(flags);
}

TEST(RadioInfo, TellsTheModelAndTheUnits) {
  const std::string answer = Answer("13270200", "\x63\x4B\x58\x21");
  const auto radio = ReadDataHeader(answer, HeaderKind::kIdentity);
  ASSERT_TRUE(radio);
  EXPECT_EQ(radio->version, "2.F");
  EXPECT_EQ(radio->model, kPmrSimple);
  EXPECT_EQ(radio->toneUnit, ToneUnit::kLater);
  EXPECT_EQ(radio->optionUnit, OptionUnit::kManDown);
  EXPECT_TRUE(radio->ffskUnit && radio->customised && radio->overVoltage && radio->lowReference);
  EXPECT_TRUE(radio->baseMemory && radio->multiMemory && !radio->thirdMemory);
  // With false as the last argument the same flags give the earlier tone unit.
  EXPECT_EQ(ReadDataHeader(answer, HeaderKind::kIdentity, false)->toneUnit, ToneUnit::kEarlier);

  const auto older = ReadDataHeader(Answer("13270130", ""), HeaderKind::kIdentity);
  EXPECT_EQ(older->type, 1);
  EXPECT_EQ(older->model, kLmrMulti);
  EXPECT_TRUE(older->customised);
}

TEST(RadioInfo, SaysWhatIsWrongWithABadAnswer) {
  using enum variant::HeaderFault;
  // Three flag bytes instead of four, or a tab in the comment, count as damage. Four bytes of
  // which one has bit 80 set are complete but not valid.
  const std::pair<std::string, variant::HeaderFault> cases[] = {
      {Answer("13270300", "\1\1\1"), kDamaged},
      {Replaced(Answer("13270300", "\1\1\1\1"), "Taxi", "Ta\ti"), kDamaged},
      {Answer("13270180", ""), kDamaged},
      {Answer("17050200", "\1\1\1\1"), kOtherModel},
      {Answer("13270301", "\1\1\1\1"), kOtherModel},
      {Answer("13270400", "\1\1\1\1"), kOtherVersion},
      {Answer("13270300", "\1\x81\1\1"), kBadFlags},
  };
  for (const auto& [answer, fault] : cases) {
    const auto radio = ReadDataHeader(answer, HeaderKind::kIdentity);
    ASSERT_FALSE(radio) << answer;
    EXPECT_EQ(radio.Error().fault, fault) << answer;
  }
}

TEST(RadioInfo, TheLaterToneUnitGetsItsOwnDividersAndGivesTheSameBack) {
  MemoryImage image = InitialOf(kPmrMulti)->image;
  Put(image, 0x0DE, "12070000FFFF");  // 1000 Hz, and two blank records
  const MemoryImage before = image;
  ConvertTonesForRadio(image, {.toneUnit = ToneUnit::kEarlier});
  EXPECT_EQ(image, before);

  ConvertTonesForRadio(image, {.toneUnit = ToneUnit::kLater});
  EXPECT_EQ(Hex(image, 0x0DE, 6), "0D0C0000FFFF");
  EXPECT_NE(Hex(image, 0x118, 2), Hex(before, 0x118, 2));
  ConvertTonesFromRadio(image, {.toneUnit = ToneUnit::kLater});
  // The 62 bytes from 0x0DE reach 0x11B, so the tone at 0x118, which was seen to change, is among
  // those that must come back to the byte.
  EXPECT_EQ(Hex(image, 0x0DE, 62), Hex(before, 0x0DE, 62));
}

constexpr ToneUnit kToneUnits[] = {ToneUnit::kNone, ToneUnit::kEarlier, ToneUnit::kLater};

TEST(RadioInfo, TheLaterToneUnitGetsOnlyUnscaledPairsConverted) {
  // The data's pairs, and the same on the later unit's clock. A scaled pair's upper record has
  // its own flag clear, and it plays scaled all the same.
  const std::string data =
      "8A1E0B0D"   // 291.1 / 309.2 Hz, scaled
      "A3062508"   // 970.3 / 1029.8, scaled
      "9506160C"   // 582.2 / 617.2, scaled
      "23062508"   // 1940.6 / 2059.6
      "11191211";  // 979.4 / 1020.2
  const std::string later =
      "8A1E0B0D"
      "A3062508"
      "9506160C"
      "19101B08"
      "0D010D16";
  // The second Put writes the expected bytes afresh, so that a fault in sending cannot cancel out
  // against one in reading. Bit 80 of a pair's first byte is the scale flag: 8A, A3 and 95 have
  // it, and these three pairs are the same in both lists.
  for (const ToneUnit unit : kToneUnits) {
    const FileHeaderInfo radio{.toneUnit = unit};
    const std::string sent = unit == ToneUnit::kLater ? later : data;
    MemoryImage image = InitialOf(kPmrSimple)->image;
    Put(image, 0x0DE, data);
    ConvertTonesForRadio(image, radio);
    EXPECT_EQ(Hex(image, 0x0DE, 20), sent) << static_cast<int>(unit);
    Put(image, 0x0DE, sent);
    ConvertTonesFromRadio(image, radio);
    EXPECT_EQ(Hex(image, 0x0DE, 20), data) << static_cast<int>(unit);
  }
}

// Both records of a pair play with the lower one's scale flag; a conversion may move a tone as far
// as a divider search reaches, 3 Hz.
void ExpectSamePlay(ConstMemory pair, radio::Reference clock, ConstMemory other,
                    radio::Reference otherClock) {
  for (const support::Block edge : {radio::kLowerDivider, radio::kUpperDivider}) {
    // The edge picks the divider, but the flag is read from the whole pair, so the upper tone too
    // is worked out with the lower record's scale.
    const auto plays = [edge](ConstMemory record, radio::Reference on) {
      return radio::DividerRecordToTone(record.Sub(edge), record.Get(radio::kDividerScaled), on);
    };
    EXPECT_NEAR(plays(other, otherClock), plays(pair, clock), 3) << Hex(pair, 0, 4);
  }
}

TEST(RadioInfo, EveryPairPlaysInTheRadioAsInTheDataWhicheverToneUnitItHas) {
  using enum radio::Reference;
  const MemoryImage initial = InitialOf(kPmrSimple)->image;
  const std::function<void(Memory, int)> stores[] = {
      [](Memory pair, int tone) { FitToneWindow(pair, ScaleRule::kLowTones, tone); },
      [](Memory pair, int tone) { FitToneWindow(pair, ScaleRule::kWherePossible, tone); },
      [](Memory pair, int tone) { radio::FitDecodeWindow(pair, tone); },
  };
  for (const ToneUnit unit : kToneUnits) {
    const FileHeaderInfo radio{.toneUnit = unit};
    const radio::Reference clock = unit == ToneUnit::kLater ? kAlternate : kPrimary;
    for (const auto& store : stores) {
      for (int tone = 300; tone <= 3000; tone += 10) {
        // A fresh copy for each tone keeps one window from affecting the next. The pair is a view
        // into this copy, which therefore stays unconverted for the comparisons.
        MemoryImage data = initial;
        const Memory pair = Memory(data).Sub(kDividerPairs[0]);
        store(pair, tone);
        MemoryImage sent = data;
        ConvertTonesForRadio(sent, radio);
        const ConstMemory sentPair = ConstMemory(sent).Sub(kDividerPairs[0]);
        ExpectSamePlay(pair, kPrimary, sentPair, clock);
        // On the same clock, and in a scaled pair, there is nothing to convert, so the bytes
        // themselves must match.
        if (clock == kPrimary || pair.Get(radio::kDividerScaled)) {
          EXPECT_EQ(Hex(sentPair, 0, 4), Hex(pair, 0, 4));
        }
        MemoryImage read = sent;
        ConvertTonesFromRadio(read, radio);
        // Measured against what was sent and not against the data, since each conversion may move
        // a tone by up to 3 Hz and the two shifts could add up.
        ExpectSamePlay(sentPair, clock, ConstMemory(read).Sub(kDividerPairs[0]), kPrimary);
      }
    }
  }
}

}  // namespace
}  // namespace zarn::variantb
