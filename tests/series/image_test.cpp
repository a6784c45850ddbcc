// Records, normalisation, conversions and channel moves, pinned to the bytes of the image.
#include <gmock/gmock.h>

#include <random>

#include "series/model/channels.h"
#include "series/model/conversion.h"
#include "series/model/records.h"
#include "series/sample_radio.h"

namespace zarn::series {
namespace {

// Channel 33 lies in the second run of channels, which starts at 0x1000 with channel 32. Entries
// are 20 bytes, so it begins at 0x1000 + 20 = 0x1014. Channels below 32 count from 0x1C0, which
// puts channel 1 at 0x1D4.
TEST(SeriesRecords, APmrChannelPacksEveryField) {
  SampleRadio radio(kLargePmr);
  const WorkRecord record{.nameFlag = 1,
                          .name = "DEPOT",
                          .rxFrequency = {0x15, 0x50, 0x12},
                          .txFrequency = {0x45, 0x00, 0x25},
                          .tones = {{.tone = 9}, {.code = {{023, true}}}},
                          .txInhibit = 1,
                          .nMark = 1,
                          .onOffItem6 = 1,
                          .rfpChoice = 1,
                          .loutChoice = 3,
                          .scanBits = 0b1000000001,
                          .aresChoice = 2,
                          .loginChoice = 7,
                          .moniChoice = 4,
                          .audChoiceA = 1,
                          .updnChoice = 1,
                          .t5formChoice = 9,
                          .selectRef17 = 105,
                          .selectRef18 = 32,
                          .selectRef19 = 100,
                          .posChoice = 2,
                          .bitRow = 0xA5,
                          .scrmChoice = 2,
                          .scramblerCode = 200};
  PackRecord(radio, {RecordKind::kChannelP, 33}, record);
  // Frequencies are stored as two decimal digits a byte. The first transmit byte also carries a
  // flag in its top bit, so 45 becomes C5. The tones fill bytes 6 to 8 as two halves of 12 bits:
  // tone 9 gives 009, and the inverted code 023 (octal, 0x13) gives 613.
  EXPECT_EQ(radio.Hex({0x1014, 20}), "155012C500250096135EAC9BA000C8CF852000A5");
  // The name is kept outside the entry and filled with blanks to eight characters.
  EXPECT_EQ(radio.Hex({0x1A08, 8}), "4445504F54202020");
  // Some flags are gathered in rows with one bit per channel, counted from the top bit of a byte.
  // 33 is 32 + 1, so its bit is 0x40.
  EXPECT_EQ(radio.Hex({0x1E00, 1}) + radio.Hex({0x1E10, 1}) + radio.Hex({0x1E90, 1}), "400040");

  // Unpacking 33 and packing the result as channel 1 checks both directions at once: a field that
  // UnpackRecord lost would make the two entries differ. It also shows that both runs of channels
  // share one layout.
  PackRecord(radio, {RecordKind::kChannelP, 1}, UnpackRecord(radio, {RecordKind::kChannelP, 33}));
  EXPECT_EQ(radio.Hex({0x1D4, 20}), radio.Hex({0x1014, 20}));
  EXPECT_EQ(radio.Hex({0x184, 1}), "40");
}

// The fourth mode of a half, 0xC00, is no code: it reads as off and is written back as 0x800.
TEST(SeriesRecords, AToneHalfInTheFourthModeIsOff) {
  const RecordId id{RecordKind::kChannelL, 0};
  // Three bytes hold the receive half and then the transmit half, and the top two bits of each
  // half are its mode. C00C13 splits into C00 and C13, both in the fourth mode. In C13009 only the
  // first half is, so 009 has to survive.
  const std::pair<const char*, const char*> cases[] = {{"C00C13", "800800"}, {"C13009", "800009"}};
  for (const auto& [stored, packed] : cases) {
    SampleRadio radio(kSmallLmr);
    radio.Use(0);
    radio.Poke(0x1C6, stored);
    const WorkRecord record = UnpackRecord(radio, id);
    EXPECT_TRUE(record.tones.rx.IsOff()) << stored;
    PackRecord(radio, id, record);
    EXPECT_EQ(radio.Hex({0x1C6, 3}), packed);
  }
}

TEST(SeriesRecords, ADecodeEntryMasksItsDigitsAndShowsEitherIdOrName) {
  SampleRadio radio(kSmallPmr);
  PackRecord(radio, {RecordKind::kDecodeEntry5, 1},
             {.nameFlag = 1,
              .name = "BASE",
              .code = {{0x12, 0x34, 0x5F, 0xFF}, 0x40},
              .idDecFlag = 1,
              .bellChoice = 3,
              .onOffItem85 = 1,
              .abcRef = 131,
              .audmodChoice = 2,
              .stunChoice = 1});
  // The mask byte 0x40 stands for the second digit, which is stored as 0: 12 becomes 10 while the
  // other digits stay.
  EXPECT_EQ(radio.Hex({0x505, 9}), "10345FFF4020844B80");
  // The name field stays blank although the record carries BASE and its nameFlag, because
  // idDecFlag is set as well and an entry shows one or the other.
  EXPECT_EQ(radio.Hex({0x7B0, 8}), "2020202020202020");
}

TEST(SeriesRecords, TwoTonesAreLimitedAndDoNotDrift) {
  const RecordId id{RecordKind::kDecodeEntry2, 1};
  // The first pair lies within the limits and must come back nearly unchanged. In the second, 2000
  // is raised to 2500 and 35000 lowered to 33000.
  const std::pair<TwoTones, TwoTones> cases[] = {{{10483, 3000}, {10483, 3000}},
                                                 {{2000, 35000}, {2500, 33000}}};
  for (const auto& [typed, wanted] : cases) {
    SampleRadio radio(kSmallLmr);
    PackRecord(radio, id, {.twoTones = typed});
    const TwoTones stored = UnpackRecord(radio, id).twoTones;
    // The stored form is coarser than the typed number, hence a tolerance here. The comparison
    // after normalising is exact, since an error that grew with each pass would slowly shift the
    // tones of a radio.
    EXPECT_NEAR(stored.a, wanted.a, 20);
    EXPECT_NEAR(stored.b, wanted.b, 20);
    for (int i = 0; i < 3; ++i) radio.Normalise();
    EXPECT_EQ(UnpackRecord(radio, id).twoTones, stored);
  }
}

// The constructor of SampleRadio has already normalised the image, so comparing it with the
// delivered bytes shows that normalising changed nothing but perhaps kExtended. That bit is set by
// hand first, as the delivered images carry it for small models too.
TEST(SeriesNormalise, LeavesTheInitialImagesAsTheyAre) {
  for (const Model model : {kSmallLmr, kLargeLmr, kSmallPmr, kLargePmr}) {
    SampleRadio radio(model);
    EXPECT_FALSE(AnyChannelInUse(radio));
    Memory(radio.image).Set(kExtended, true);
    EXPECT_EQ(radio.image, DeliveredImages().Of(model).memory);
    // The files define 0x800 + 0xF00 = 5888 bytes, and the rest of the image belongs to no record.
    EXPECT_EQ(DeliveredImages().Of(model).map.count(), 0x800 + 0xF00);
  }
}

TEST(SeriesNormalise, TwiceEqualsOnceWhateverTheBytes) {
  // A fixed seed gives the same images in every run, so a failing round can be repeated. Sixteen
  // rounds give each of the four model indexes four different images.
  std::mt19937 random(4350);
  for (int round = 0; round < 16; ++round) {
    SampleRadio radio(Model::FromIndex(round % 4));
    for (auto& byte : radio.image) byte = random();
    radio.Normalise();
    const MemoryImage once = radio.image;
    radio.Normalise();
    ASSERT_EQ(radio.image, once) << "round " << round;
  }
}

TEST(SeriesNormalise, DerivesTheSummariesAndRemovesWhatTheModelLacks) {
  SampleRadio radio(kSmallLmr);
  for (const int channel : {2, 5, 19, 40}) radio.Use(channel);
  // Channel 2 starts at 0x1C0 + 2 * 20 = 0x1E8, so this sets the top bit over the digits 15. It
  // has to follow Use, which writes its frequency to the same byte.
  radio.Poke(0x1E8, "95");            // channel 2 is inhibited
  radio.Poke(0x237, "02");            // channel 5 waits for a two-tone call
  // The key bytes 1E, 08 and 07 are entries 30, 8 and 7 of SampleKeyLines. Entry 30 has the letter
  // l and stays. Entries 8 and 7 lack it, so a small LMR radio gets 0 in their place.
  radio.Poke(0x03A, "1E0807010203");  // keys: one with an option, two that are not offered
  // The third byte, 0x20, names channel 32. A small model ends at channel 31, so it is expected
  // back as 1F.
  radio.Poke(0x044, "FFFF20");
  radio.Poke(0x050, "E007");
  radio.Poke(0x073, "FFFF");
  radio.Poke(0x051, "03");
  radio.Poke(0x00B, "0D");
  radio.Poke(0x15A, "63");
  radio.Poke(0x194, "01");
  radio.Poke(0x1EA0, "009009");
  radio.Normalise();

  // Channel 40 lies at 0x1000 + 8 * 20 = 0x10A0, beyond a small model, so its entry must read FF,
  // the mark of an unused channel.
  const std::pair<Block, const char*> expected[] = {{{0x00B, 1}, "01"},
                                                    {{0x035, 11}, "1E000001001E0000010203"},
                                                    {{0x044, 6}, "FF1F1F050202"},
                                                    {{0x050, 2}, "4400"},
                                                    {{0x073, 13}, "C0005300000000005300000000"},
                                                    {{0x15A, 1}, "10"},
                                                    {{0x22E, 2}, "030E"},
                                                    {{0x10A0, 1}, "FF"},
                                                    {{0x1EA0, 3}, "800800"}};
  for (const auto& [block, bytes] : expected) EXPECT_EQ(radio.Hex(block), bytes) << block.byte;
}

TEST(SeriesConversion, AChangeToPmrKeepsTheChannelsAndResetsTheRest) {
  SampleRadio radio(kLargeLmr);
  radio.Use(100);
  ChangeRecord(radio, ChannelId(radio.model, 100), [](WorkRecord& record) {
    record.scanBits = 0x201;
    record.rfpChoice = 0;
    record.scramblerCode = 9;
    record.selectRef25 = 2;
  });
  radio.Poke(0x040, "77");
  // The new model has to be in place before the conversion, which works on the radio as it will
  // be.
  radio.model = kLargePmr;
  ConvertForPmrChange(radio);
  // Channel 100 keeps 150 MHz + 100 * 25 kHz as 152500, for receive and for transmit. The 800800
  // after them means that both tone halves are off.
  EXPECT_EQ(radio.Hex(ChannelEntry(100)), "1525001525008008000102020000010000000000");
  // The id is built anew because ChannelId depends on the model, which is now PMR.
  EXPECT_EQ(UnpackRecord(radio, ChannelId(radio.model, 100)).scanBits, 0x201);
  EXPECT_EQ(radio.Hex({0x040, 1}) + radio.Hex({0x440, 4}), "0000000FFF");
}

TEST(SeriesChannels, InsertAndDeleteStayInTheirBankAndMoveTheMarks) {
  SampleRadio radio(kSmallLmr);
  // Reads the three receive bytes of a channel. FF0000 is what an unused channel gives.
  const auto frequency = [&](int channel) { return radio.Hex({ChannelEntry(channel).byte, 3}); };
  for (const int channel : {0, 14, 15, 16}) radio.Use(channel);
  // With this bit off, channels move only within their bank of 16, so it must be set before the
  // insertion.
  Memory(radio.image).Set(kUnbanked, false);
  radio.Poke(0x044, "0F0010");
  InsertChannel(radio, 0);
  // Channel 14 (150350) moves up to 15 and pushes out what was there, while 16 in the next bank
  // keeps 150400.
  EXPECT_EQ(frequency(0) + frequency(1) + frequency(15) + frequency(16),
            "FF0000150000150350150400");
  // The mark on 0 follows its channel to 1. The mark on 15 stays, having no room above it in the
  // bank, and the one on 16 is not touched.
  EXPECT_EQ(radio.Hex(kMarks), "0F0110");

  Memory(radio.image).Set(kUnbanked, true);
  DeleteChannel(radio, 1);
  // Without banks the gap is filled from beyond the boundary, so 150400 comes down from 16 to 15.
  EXPECT_EQ(frequency(1) + frequency(14) + frequency(15), "FF0000150350150400");
  // Marks above the deleted channel drop by one, 0F to 0E and 10 to 0F, while the mark on the
  // deleted channel 1 keeps its number.
  EXPECT_EQ(radio.Hex(kMarks), "0E010F");
}

}  // namespace
}  // namespace zarn::series
