/*
 * Checks the work done directly on an image: normalising, changing the model, moving channels,
 * reading frequencies and sharing space between TX codes and DTMF memories. Most tests take a
 * blank image, poke bytes at fixed addresses, run one operation and compare the hex found there.
 * The initial image is passed along as the source for the operation, so it must be of the same
 * model as the image.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "varianta/images.h"
#include "varianta/model/channel_frequency.h"
#include "varianta/model/channels.h"
#include "varianta/model/code_area.h"
#include "varianta/model/model_change.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

TEST(InitialFiles, HoldTheirModelAndNothingThatNormalisingChanges) {
  for (const variant::Model model : kModels) {
    const InitialImage initial = InitialOf(model);
    // Both Simple models fill 0x400 bytes; with Multi it is 0xC00 for PMR and 0x800 for LMR.
    const int size = !model.multi ? 0x400 : model.pmr ? 0xC00 : 0x800;
    variant::LoadMap lines(0x1800);
    lines.Set({0, size}, true);
    EXPECT_EQ(initial.map.Compare(lines), std::nullopt);
    EXPECT_EQ(initial.record.version, "01" + std::to_string(2 * model.Index()) + "0");
    EXPECT_EQ(ModelOf(initial.record.memory), model);
    EXPECT_EQ(Hex(BlankImage(model).memory, 0, size), Hex(initial.record.memory, 0, size));
  }
}

TEST(Normalise, RepairsAnImage) {
  // The address checked need not be one that was poked, as a repair can depend on bytes elsewhere.
  // With 0x052 set to 01, channel 98 (0x62) at 0x042 comes down to 95 (0x5F), and the record at
  // 0xB5C, channel 97, is given up.
  const struct {
    variant::Model model;
    std::vector<std::pair<int, const char*>> pokes;
    int address;
    const char* expected;
  } cases[] = {
      {kLmrMulti, {{0x046, "03"}}, 0x046, "08"},
      {kLmrMulti, {{0x100, "150000150000800800000301FF"}}, 0x10A, "03010E"},
      {kLmrMulti, {{0x508, "15"}}, 0x041, "2D"},
      {kLmrSimple, {{0x041, "07FF0F10"}, {0x1E0, "15"}}, 0x041, "000F0F0F"},
      {kPmrMulti, {{0x052, "01"}, {0xB5C, "15"}}, 0xB5C, "80"},
      {kPmrMulti, {{0x052, "01"}, {0xB5C, "15"}, {0x042, "62"}}, 0x041, "005F"},
      {kPmrMulti, {{0x039, "1B000000000000"}, {0x050, "EC"}}, 0x050, "22"},
      {kPmrMulti, {{0x2B6, "1FFF000040"}}, 0x2B6, "10FF000F"},
      {kPmrMulti, {{0x07C, "F74A"}}, 0x07C, "F300"},
      {kPmrSimple, {{0x320, "12345678002180"}}, 0x320, "1234567F000000"},
  };
  for (const auto& [model, pokes, address, expected] : cases) {
    MemoryImage image = BlankImage(model).memory;
    for (const auto& [at, bytes] : pokes) Poke(image, at, bytes);
    NormaliseImage(image, InitialOf(model).record.memory);
    EXPECT_EQ(Hex(image, address, support::Count(std::string_view(expected)) / 2), expected);
  }
}

TEST(ModelChange, KeepsWhatTheNewModelHasAndAlwaysLoadsAgain) {
  for (const variant::Model from : kModels) {
    for (const variant::Model to : kModels) {
      ImageRecord record = ExtendedImage(from);
      const Memory image(record.memory);
      image.Set(kComment, "Harbour");
      Poke(image, 0x007, "42");
      UseChannel(image, 3);
      ChangeModel(record, InitialOf(to).record, to, {});

      EXPECT_EQ(record.version[2], '1' + 2 * to.Index());
      EXPECT_EQ(image.Get(kComment), "Harbour         ");
      EXPECT_EQ(Hex(image, 0x007, 1), "42");
      // Channels survive a change between Simple and Multi, but not one between PMR and LMR. The
      // comment and the byte at 0x007 survive both.
      EXPECT_EQ(ChannelInUse(image, 3), from.pmr == to.pmr);
      EXPECT_FALSE(ChannelInUse(image, 50));
      const auto loaded = ReadDataFile(WriteDataFile(record, FileUse::kSave), InitialOf);
      ASSERT_TRUE(loaded) << from.Index() << " to " << to.Index();
      EXPECT_EQ(ModelOf(loaded->record.memory), to);
      EXPECT_TRUE(HasTextTables(loaded->record.memory));
    }
  }
}

// The bank ends at channel 31. Inserting at 20 moves channel 20 to 21 and leaves channel 32 where
// it was, while what stood in 31 drops out.
TEST(Channels, InsertStaysInsideTheBankAndTakesTheMarksAlong) {
  const MemoryImage initial = InitialOf(kPmrMulti).record.memory;
  MemoryImage image = BlankImage(kPmrMulti).memory;
  Poke(image, 0x052, "01");
  Poke(image, 0x042, "14131F");
  for (const int channel : {20, 31, 32}) UseChannel(image, channel);
  Poke(image, 0x080, "08");  // channel 20 in the second scan list
  InsertChannel(image, initial, {}, 20);

  EXPECT_FALSE(ChannelInUse(image, 20) || ChannelInUse(image, 31));
  EXPECT_EQ(Hex(image, 0x56C, 3), "150500");
  EXPECT_EQ(Hex(image, 0x648, 3), "150800");
  EXPECT_EQ(Hex(image, 0x080, 1), "04");
  // The number 20 (0x14) follows its channel to 21, 19 lies before the insertion, and 31 stays at
  // the bank's end.
  EXPECT_EQ(Hex(image, 0x042, 3), "15131F");
}

TEST(Channels, FrequenciesLieExactlyOnAStep) {
  EXPECT_EQ(ParseChannelFrequency("145.00625"), 14500625);
  // Too high a value comes down to 799.995 MHz. That is a multiple of 5 kHz but not of 6.25 kHz,
  // and 145.00625 is the reverse; 145.0075 fits neither and is refused.
  EXPECT_EQ(ParseChannelFrequency("1000"), 79999500);
  EXPECT_EQ(ParseChannelFrequency("145.00625 1"), 14500625);
  for (const char* text : {"145.0062", "145.0075", "145.001", "", "  ", ".", "N"}) {
    EXPECT_EQ(ParseChannelFrequency(text), std::nullopt) << text;
  }
}

TEST(CodeArea, MoreDtmfMemoriesTakeTheLastTxCodes) {
  const MemoryImage initial = InitialOf(kPmrMulti).record.memory;
  MemoryImage image = BlankImage(kPmrMulti).memory;
  UseChannel(image, 0);
  Poke(image, 0x110, "14");
  // Six memories leave TX codes 1 to 20, so a channel that uses code 20 (0x14) loses nothing.
  EXPECT_FALSE(DtmfCountLosesData(image, 6));
  Poke(image, 0x111, "9518");
  Poke(image, 0x2BD, "16");
  ASSERT_TRUE(SetText(image, {}, TxCodeText(23), "DEPOT"));
  EXPECT_TRUE(DtmfCountLosesData(image, 6));

  SetDtmfCount(image, initial, 6);
  // Uses of codes 21 to 24 are cleared: 0x95 is 21 with the top bit set, 0x18 is 24 and 0x16 is
  // 22.
  EXPECT_EQ(Hex(image, 0x110, 3) + Hex(image, 0x2BD, 1), "14000000");
  EXPECT_EQ(Hex(image, 0x3B2, 26), std::string(52, '0'));
  EXPECT_EQ(ConstMemory(image).Get(kUserTexts[0]), "        ");

  // Memory 6 takes the 13 bytes from 0x3B2, so 0x3BE is its last byte and enough to count as data.
  Poke(image, 0x3BE, "01");
  EXPECT_TRUE(DtmfCountLosesData(image, 5));
  SetDtmfCount(image, initial, 5);
  // Codes 21 and 22 return, seven bytes each, in their empty form and not with the zeros of the
  // memory.
  EXPECT_EQ(Hex(image, 0x3AC, 14), "FFFFFFFF000000FFFFFFFF000000");
}

TEST(CodeArea, AGivenUpTxCodeKeepsItsBytesAndOnlyTheNewMemoriesStartEmpty) {
  const MemoryImage initial = InitialOf(kPmrMulti).record.memory;
  MemoryImage image = BlankImage(kPmrMulti).memory;
  SetDtmfCount(image, initial, 6);
  UseChannel(image, 0);
  for (const int index : {16, 17}) ASSERT_TRUE(SetText(image, {}, TxCodeText(index), "DEPOT"));
  ASSERT_TRUE(SetText(image, {}, TxCodeText(19), "YARD"));
  ASSERT_TRUE(SetText(image, {}, ChannelText(image, 0), "YARD"));
  Poke(image, 0x390, "12FFFFFF000100");  // TX codes 17 and 18
  Poke(image, 0x397, "3456FFFF00");
  Poke(image, 0x3B2, "0123456789AB00000000000004");  // memory 6

  SetDtmfCount(image, initial, 8);
  // Eight memories start at 0x398. Code 17 and the first byte of code 18 lie below that and keep
  // their bytes, though both codes are given up.
  EXPECT_EQ(Hex(image, 0x390, 8), "12FFFFFF00010034");
  EXPECT_EQ(Hex(image, 0x398, 26), std::string(52, '0'));
  EXPECT_EQ(Hex(image, 0x3B2, 13), "0123456789AB00000000000004");
  // DEPOT was used by codes 17 and 18 alone, so its place is freed; YARD stays because channel 0
  // still uses it.
  EXPECT_EQ(ConstMemory(image).Get(Block{0x400, 16}), "        YARD    ");

  Poke(image, 0x3A5, "111111111111111111111111FF");  // memory 7
  SetDtmfCount(image, initial, 6);
  EXPECT_EQ(Hex(image, 0x390, 28), "FFFFFFFF000000FFFFFFFF000000FFFFFFFF000000FFFFFFFF000000");
  // Code 20 ends at 0x3AB, so the tail of memory 7 above it is left as it was.
  EXPECT_EQ(Hex(image, 0x3AC, 6), "1111111111FF");
}

TEST(CodeArea, AnLmrRadioHasNoTxCodesToFill) {
  const MemoryImage initial = InitialOf(kLmrMulti).record.memory;
  MemoryImage image = BlankImage(kLmrMulti).memory;
  UseChannel(image, 40);
  const MemoryImage before = image;
  SetDtmfCount(image, initial, 6);
  EXPECT_EQ(Hex(image, 0x100, 0x298), Hex(before, 0x100, 0x298));
}

}  // namespace
}  // namespace zarn::varianta
