/*
 * Tests the parts that the editions for these radios share: tone and code pairs, scan list planes,
 * the channel selection field, key function lists and the image file. Most tests work on small
 * byte arrays instead of a whole image and compare exact bits, because these are what the radio's
 * memory holds. Steps in the tone tests build on each other, while the image and model cases are
 * independent.
 */
#include "variant/model/model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "support/hex.h"
#include "variant/model/image_file.h"
#include "variant/model/key_functions.h"
#include "variant/model/scan_lists.h"
#include "variant/model/tone_code_pair.h"

namespace zarn::variant {
namespace {

using ::testing::ElementsAre;

// Each half has twelve bits: 800 is off, 400 marks a code, 200 inverts it, and the rest is a tone
// index or the code read as octal. So 723I is 400 + 200 + 1D3 = 7D3. "089" is refused because it
// is not octal. Switching a half off keeps its other bits, and once both are off, transmit takes
// over the receive half, which gives C40C40.
TEST(ToneCodePair, TransmitFollowsReceiveOnlyWhileTheyAreAlike) {
  const struct {
    Half half;
    const char* typed;
    const char* bytes;
    const char* shown;
  } steps[] = {
      {Half::kReceive, "88.5", "009009", " 88.5| <-  "},
      {Half::kReceive, " 723i ", "7D37D3", "723I | <-  "},
      {Half::kTransmit, "254.1", "7D3032", "723I |254.1"},
      {Half::kReceive, "100", "440032", "100N |254.1"},
      {Half::kReceive, "089", "440032", "100N |254.1"},
      {Half::kReceive, "of", "C40032", "     |254.1"},
      {Half::kTransmit, "OFF", "C40C40", "     |     "},
  };
  // Both halves are off and therefore alike, so the first receive entry sets transmit too.
  std::array<std::uint8_t, 3> pair{0x80, 0x08, 0x00};
  for (const auto& step : steps) {
    ParseToneCodeText(pair, step.half, step.typed);
    EXPECT_EQ(support::BytesToHex(pair), step.bytes) << step.typed;
    EXPECT_EQ(ToneHalfText(pair, Half::kReceive) + "|" + ToneHalfText(pair, Half::kTransmit),
              step.shown);
  }
}

TEST(ToneCodePair, SteppingPassesThroughOffOrTurnsACodeRound) {
  std::array<std::uint8_t, 3> pair{0x80, 0x08, 0x00};
  // Stepping back from off reaches the last tone, and stepping forwards from there gives off
  // again. Transmit follows both times.
  StepToneCode(pair, Half::kReceive, -1);
  EXPECT_EQ(ToneHalfText(pair, Half::kReceive), "254.1");
  StepToneCode(pair, Half::kReceive, 1);
  EXPECT_TRUE(GetToneCode(pair, Half::kTransmit).off);
  ParseToneCodeText(pair, Half::kTransmit, "023");
  // For a code a step changes the polarity from 023N to 023I, not the number.
  StepToneCode(pair, Half::kTransmit, 1);
  EXPECT_EQ(ToneHalfText(pair, Half::kTransmit), "023I ");
}

TEST(ToneCodePair, AHalfThatIsOffLosesItsCodeFlagWhenTheHalvesAreCompared) {
  const struct {
    const char* bytes;
    const char* after;
    bool differ;
  } cases[] = {
      {"C00000", "800000", true},   // receive off
      {"000C00", "000800", true},   // transmit off
      {"E00E13", "A00A13", false},  // both off; polarity and number stay
      {"40A413", "40A413", true},   // both on
      {"40A40A", "40A40A", false},
  };
  for (const auto& [bytes, after, differ] : cases) {
    // Not const, since the comparison itself clears the code flag of a half that is off: C00
    // becomes 800.
    auto pair = support::HexToBytes(bytes).value();
    EXPECT_EQ(ToneCodesDiffer(pair), differ) << bytes;
    EXPECT_EQ(support::BytesToHex(pair), after);
  }
}

// The 140 bytes are ten planes of 14. Channel 98 is bit 2 from the left of byte 12, so 0x20, and
// in plane 9 that is byte 9 * 14 + 12 = 138. The neighbouring channel 97 shares the byte and must
// stay 0.
TEST(ScanLists, AChannelHasOneBitInEveryPlane) {
  std::array<std::uint8_t, 140> planes{};
  SetChannelPlaneValue(planes, 98, 0b1000000001);
  EXPECT_EQ(planes[12], 0x20);
  EXPECT_EQ(planes[138], 0x20);
  EXPECT_EQ(GetChannelPlaneValue(planes, 98), 0b1000000001);
  EXPECT_EQ(GetChannelPlaneValue(planes, 97), 0);
}

TEST(Model, EachHasItsOwnChannelSelectionModes) {
  const auto stored = [](Model model) {
    std::vector<int> bytes;
    for (int choice = 0; choice < ModelFieldChoices(model); ++choice) {
      // A new image for every choice keeps bits of the last one from hiding a bit that is not
      // stored. Its size just reaches byte 0x52, which holds the field.
      std::array<std::uint8_t, 0x53> image{};
      StoreModelField(image, model, choice);
      EXPECT_EQ(ModelFieldChoice(image, model), choice);
      bytes.push_back(image[0x52]);
    }
    return bytes;
  };
  EXPECT_THAT(stored({}), ElementsAre(0x20, 0x60));
  EXPECT_THAT(stored({.pmr = true}), ElementsAre(0x00, 0x40, 0x20, 0x60));
  EXPECT_THAT(stored({.multi = true}), ElementsAre(0x00, 0x40, 0x20, 0x60, 0x80, 0xA0));
}

TEST(KeyFunctions, MarksSayWhichKeysCanHaveThem) {
  const std::vector<std::string> lines{"Bank@3!", "Flat@4$", "Side@25&%2", "Other@6#"};
  const auto functions = *ParseKeyFunctions(lines);
  EXPECT_EQ(functions[2].code, 25);
  EXPECT_EQ(functions[2].Option(), 2);
  // Gathers the first letters of the allowed names, so each name in the list must begin with a
  // different letter.
  const auto allowed = [&](KeyPlace key) {
    std::string codes;
    for (const radio::KeyFunction& function : functions) {
      if (key.Allows(function)) codes += function.name.front();
    }
    return codes;
  };
  // A banked key refuses the function marked $, and an unbanked one refuses those marked ! and &.
  // The one marked # depends on hashMarkMet.
  EXPECT_EQ(allowed({.key = 2, .multi = true}), "BSO");
  EXPECT_EQ(allowed({.key = 3, .multi = true, .unbanked = true}), "FO");
  EXPECT_EQ(allowed({.key = 3, .hashMarkMet = false}), "");
  EXPECT_FALSE(ParseKeyFunctions(std::vector<std::string>{"No code"}));
}

// A line is a four-digit address, the count 10 and sixteen bytes, with a line end. The image has
// 32 bytes, so 0010 is the last valid address: 0008 is not a multiple of sixteen, and 0020 lies
// just past the end.
TEST(ImageFile, RefusesEveryLineButSixteenBytesAtALineAddress) {
  const std::string bytes(32, '1');
  const std::pair<std::string, LoadFault> cases[] = {
      {"\r\n", LoadFault::kShortLine},
      {"000008" + bytes.substr(16) + "\r\n", LoadFault::kBadLine},
      {"000010G" + bytes.substr(1) + "\r\n", LoadFault::kBadLine},
      {"#a comment\r\n", LoadFault::kBadLine},
      {"000010" + bytes, LoadFault::kBadLine},
      {"001F10" + bytes + "\r\n", LoadFault::kBadAddress},
      {"000810" + bytes + "\r\n", LoadFault::kBadAddress},
      {"002010" + bytes + "\r\n", LoadFault::kBadAddress},
  };
  std::array<std::uint8_t, 32> image{};
  for (const auto& [line, fault] : cases) {
    const auto result = ParseImageFile("13270300\r\n#\r\n" + line, image);
    ASSERT_FALSE(result) << line;
    EXPECT_EQ(result.Error().fault, fault) << line;
  }
  // An error report stands where the heading would be and must be told from a bad heading.
  EXPECT_EQ(ParseImageFile("*082\r\n", image).Error().fault, LoadFault::kErrorReport);
  for (const char* header : {"132703\r\n#\r\n", "1327030\r\n#\r\n", "1327 300\r\n#\r\n"}) {
    EXPECT_EQ(ParseImageFile(header, image).Error().fault, LoadFault::kBadHeader) << header;
  }
  // A heading and a comment without data lines are enough for success.
  EXPECT_TRUE(ParseImageFile("132701A0\r\n#\r\n", image));
}

}  // namespace
}  // namespace zarn::variant
