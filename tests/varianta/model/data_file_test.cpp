/*
 * Checks the way from image to data file and back. A file has a header line, a comment line and
 * then lines of sixteen bytes, led by their address and the count 10. Written files are altered in
 * one place and must be refused with the matching fault; a radio's answer is judged by the two
 * opening lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text.h"
#include "varianta/images.h"
#include "varianta/model/radio_info.h"

namespace zarn::varianta {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;
using variant::LoadFault;

TEST(DataFile, TheMakersTextsComeIntactOnlyBehindTheirAreas) {
  const ImageRecord record = ExtendedImage(kPmrMulti);
  const auto lines = support::SplitLines(WriteDataFile(record, FileUse::kSave));
  ASSERT_EQ(lines.size(), 2 + 2 + 62 + 128 + 1 + 128 + 1);
  EXPECT_EQ(lines[0], "13270170");
  EXPECT_THAT(lines[2], StartsWith("00001013270170"));
  EXPECT_THAT(lines[2 + 0x0F], EndsWith("2A41524E"));
  EXPECT_THAT(lines[2 + 0x50], StartsWith("0500102A41524E20496E63"));
  EXPECT_THAT(lines[2 + 0xC0], StartsWith("0500105A41524E20496E63"));
  EXPECT_THAT(lines.back(), AllOf(StartsWith("00F010"), EndsWith("5A41524E")));

  EXPECT_THAT(WriteDataFile(record, FileUse::kWriteRadio),
              StartsWith("13270170\r\n#                \r\n002010"));
  EXPECT_THAT(WriteDataFile(record, FileUse::kWriteRadioAsMaker),
              StartsWith("13270000\r\n#                \r\n000010"));
}

TEST(DataFile, ADamagedOrForeignFileIsRefused) {
  const std::string good = WriteDataFile(ExtendedImage(kLmrMulti), FileUse::kSave);
  const std::string plain = WriteDataFile(BlankImage(kLmrMulti), FileUse::kSave);
  const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
    // Replaces the first match. If nothing matches, replace throws, so a case can't run on an
    // unaltered file.
    return text.replace(text.find(from), from.size(), to);
  };
  const auto changed = [&](std::string_view from, std::string_view to) {
    return replaced(good, from, to);
  };
  const std::string zeros(32, '0');
  ImageRecord otherBlockVersion = ExtendedImage(kLmrMulti);
  Poke(otherBlockVersion.memory, 0x11FE, "02FE");
  // The main area of this model ends at 0x7FF, so a line at 0x0800 is one too many, while 0x1800
  // is past the map and 0x0028 is no multiple of sixteen. Address 0 repeats the header's digits,
  // and the two must agree.
  const std::pair<std::string, LoadFault> cases[] = {
      {changed("13270130\r\n", "132701\r\n"), LoadFault::kBadHeader},
      {changed("13270130", "17050130"), LoadFault::kOtherModel},
      {changed("13270130", "13270300"), LoadFault::kOtherModel},
      {changed("00001013270130", "00001013270230"), LoadFault::kBadImage},
      {replaced(plain, "000010132701", "000010132702"), LoadFault::kBadImage},
      {good.substr(0, good.rfind("00F010")), LoadFault::kBadImage},
      {changed("10001000", "10001001"), LoadFault::kBadImage},
      {WriteDataFile(otherBlockVersion, FileUse::kSave), LoadFault::kBadImage},
      {changed("101010" + zeros + "\r\n", ""), LoadFault::kMissingLines},
      {good + "080010" + zeros + "\r\n", LoadFault::kExtraLines},
      {good + "180010" + zeros + "\r\n", LoadFault::kBadAddress},
      {changed("\r\n002010", "\r\n002810"), LoadFault::kBadAddress},
  };
  ASSERT_TRUE(ReadDataFile(good, InitialOf) && ReadDataFile(plain, InitialOf));
  for (const auto& [file, fault] : cases) {
    const auto loaded = ReadDataFile(file, InitialOf);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error().fault, fault);
  }
  EXPECT_EQ(ReadDataFile(good, [](variant::Model) { return std::nullopt; }).Error().fault,
            LoadFault::kNoInitialFile);
  EXPECT_FALSE(ReadInitialFile(changed("13270130\r\n", "132701\r\n")));
}

TEST(HeaderInfo, AnAnswerNamesTheRadioOrGivesAResultCode) {
  const auto info = ReadDataHeader("13270150\r\n#Harbour office 1", "0100");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->comment, "Harbour office 1");
  EXPECT_EQ(WriteRefusal(ExtendedImage(kPmrSimple).memory, *info), std::nullopt);
  EXPECT_EQ(WriteRefusal(ExtendedImage(kPmrMulti).memory, *info), "Rdifm");
  // This image differs in model too, but the lack of an extended area decides the result.
  EXPECT_EQ(WriteRefusal(BlankImage(kPmrMulti).memory, *info), "Recust");

  using enum variant::HeaderFault;
  // The flags digit goes up to 7, index 3 with an extended area, so 8 is refused.
  const std::pair<const char*, variant::HeaderFault> cases[] = {
      {"13270100\r\n#short", kDamaged},
      {"13270100\r\n#Harbour\toffice 1", kDamaged},
      {"17050100\r\n#Harbour office 1", kOtherModel},
      {"13270300\r\n#Harbour office 1", kOtherVersion},
      {"13270180\r\n#Harbour office 1", kBadFlags},
  };
  for (const auto& [answer, fault] : cases) {
    EXPECT_EQ(ReadDataHeader(answer, "0100").Error().fault, fault) << answer;
  }
}

}  // namespace
}  // namespace zarn::varianta
