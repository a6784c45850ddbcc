/*
 * Works on the memory image directly, without an editor: what an initial image must look like, how
 * NormaliseImage repairs a damaged one, and how changing the model, storing frequencies or tones
 * and moving channels alter the bytes. The tests start from a Data, which keeps a model's
 * untouched initial image beside a working copy. Functions that repair, insert or delete are given
 * both, so the first must stay unchanged while the second is edited.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "initial_files.h"
#include "radio/model/tone_divider.h"
#include "variantb/model/channels.h"
#include "variantb/model/model_change.h"
#include "variantb/model/normalise.h"
#include "variantb/model/records.h"
#include "variantb/model/two_tone.h"

namespace zarn::variantb {
namespace {

// The order of the members matters: image is made from initial, and members are initialised in the
// order in which they are declared.
struct Data {
  explicit Data(Model model) : initial(InitialOf(model)->image), image(NewImage(initial, model)) {}
  void Use(int channel, std::string_view frequency) {
    StoreRxFrequency(image, initial, channel, frequency);
  }

  MemoryImage initial;
  MemoryImage image;
};

TEST(InitialFiles, HoldTheirModelsMemoryInNormalFormWithNoChannelInUse) {
  for (const Model model : kModels) {
    const Data data(model);
    const int size = model.multi ? 0x1000 : 0x800;
    variant::LoadMap lines(0x1000);
    lines.Set({0, size}, true);
    EXPECT_EQ(InitialOf(model)->map.Compare(lines), std::nullopt);
    EXPECT_EQ(ModelOf(data.initial), model);
    EXPECT_FALSE(AnyChannelInUse(data.initial));
    EXPECT_EQ(Hex(data.image, 0, size), Hex(data.initial, 0, size));
  }
}

TEST(Normalise, RepairsAndDerivesWhatTheRadioReliesOn) {
  // At 0x00B the value 0C is kept, while 0D becomes 01. The channel numbers at 0x044 are limited
  // to 5F, 95, with banks and to 62, 98, without them, and FF stays. With bit 80 set on channel 1
  // but not on 3 and 4, 0x047 becomes 3; with it set on both 1 and 3, it becomes 1. On a Simple
  // model 0x490 would be channel 16, counted from 0, and is emptied with FF.
  const struct {
    Model model;
    std::vector<std::pair<int, const char*>> given;
    int address;
    const char* expected;
  } cases[] = {
      {kPmrMulti, {{0x039, "191C"}, {0x050, "FA"}}, 0x050, "54"},
      {kPmrMulti, {{0x03F, "16"}}, 0x07F, "80"},
      {kPmrMulti, {{0x00B, "0D"}}, 0x00B, "01"},
      {kPmrMulti, {{0x00B, "0C"}}, 0x00B, "0C"},
      {kPmrMulti, {{0x055, "FF"}}, 0x055, "A4"},
      {kPmrMulti, {{0x359, "FF5CC0"}}, 0x359, "DF00C0"},
      {kLmrMulti, {{0x35A, "8CF2"}, {0x35F, "0102030402"}}, 0x35A, "010E0000000000000002"},
      {kLmrMulti, {{0x35A, "C10E"}}, 0x35A, "C002"},
      {kPmrMulti, {{0x364, "94"}, {0x38C, "14"}, {0x3A0, "14"}}, 0x047, "03"},
      {kPmrMulti, {{0x364, "94"}, {0x38C, "94"}}, 0x047, "01"},
      {kPmrMulti, {{0x38C, "14"}, {0xD8C, "14"}, {0x07B, "FF"}}, 0x07B, "8730000F"},
      {kPmrMulti, {{0x38C, "14"}, {0x07B, "FF"}, {0x052, "80"}}, 0x07B, "03"},
      {kPmrMulti, {{0x044, "626261"}}, 0x044, "5F5F5F"},
      {kPmrMulti, {{0x044, "FF6362"}, {0x052, "80"}}, 0x044, "FF6262"},
      {kPmrMulti, {{0x14D, "06"}, {0x169, "01"}, {0x052, "80"}}, 0x048, "03"},
      {kPmrMulti, {{0x1D8, "70"}}, 0x1D8, "7F"},
      {kLmrSimple, {{0x220, "7534"}}, 0x2DA, "01F4FFFF0000"},
      {kLmrSimple, {{0x490, "14"}}, 0x490, "FF"},
      {kPmrSimple, {{0x7CF, "41"}}, 0x7CF, "2080"},
  };
  for (const auto& [model, given, address, expected] : cases) {
    Data data(model);
    for (const auto& [at, bytes] : given) Put(data.image, at, bytes);
    NormaliseImage(data.image, data.initial);
    EXPECT_EQ(Hex(data.image, address, std::strlen(expected) / 2), expected) << given[0].second;
  }
}

TEST(Normalise, LeavesNothingForASecondPass) {
  std::mt19937 random(1);
  for (const Model model : kModels) {
    Data data(model);
    // The fixed seed makes a failure repeatable. The random bytes overwrite the model as well,
    // which is why it is stored again before normalising.
    for (auto& byte : data.image) byte = random();
    StoreModel(data.image, model);
    NormaliseImage(data.image, data.initial);
    MemoryImage again = data.image;
    NormaliseImage(again, data.initial);
    EXPECT_EQ(again, data.image);
  }
}

TEST(ModelChange, KeepsTheChannelsThatFitAndAlwaysGivesAFileThatLoads) {
  for (const Model from : kModels) {
    for (const Model to : kModels) {
      Data data(from);
      data.Use(0, "146.5");
      if (from.multi) data.Use(20, "147.5");
      Put(data.image, 0x015, "11");
      Put(data.image, 0x040, "22");
      ChangeModel(data.image, to, InitialOf(to)->image, {});

      // The result goes through a file because ReadDataFile refuses an image that does not fit its
      // header. Changing a model to itself is among the pairs.
      const std::string file = WriteDataFile(data.image, variant::FileUse::kSave);
      const auto loaded = ReadDataFile(file, InitialOf);
      ASSERT_TRUE(loaded) << from.Index() << " to " << to.Index();
      EXPECT_EQ(ModelOf(loaded->image), to);
      EXPECT_EQ(Hex(loaded->image, 0x350, 6), "146500146500");
      EXPECT_EQ(ChannelInUse(loaded->image, 20), from.multi && to.multi);
      EXPECT_EQ(loaded->image[0x015], 0x11);
      EXPECT_EQ(loaded->image[0x040], from.pmr == to.pmr ? 0x22 : 0x80);
    }
  }
}

TEST(Channels, TransmitFollowsReceiveOnlyWhileTheyAreEqual) {
  Data data(kLmrSimple);
  const auto frequencies = [&] { return Hex(data.image, 0x350, 6); };
  const Memory entry = Memory(data.image).Sub(ChannelEntryAt(0));
  // 146.001 is not taken and the channel stays empty, while 146.0061 is stored as 146006. 900 is
  // limited to 799.995; the transmit frequency still follows, F9 being 79 with the inhibit bit,
  // until 45 gives it a value of its own.
  data.Use(0, "146.001");
  EXPECT_EQ(frequencies(), "FF0000800000");
  data.Use(0, "146.0061");
  EXPECT_EQ(frequencies(), "146006146006");
  entry.Set(channel::kMarkI, true);
  StoreTxFrequency(entry, " i");
  data.Use(0, "900");  // the mark "i" ends with it
  EXPECT_EQ(frequencies(), "799995F99995");
  StoreTxFrequency(entry, "45");
  data.Use(0, "150");
  EXPECT_EQ(frequencies(), "150000045000");
  StoreTxFrequency(entry, "<");
  EXPECT_EQ(frequencies(), "150000150000");
}

TEST(Channels, NameListsAndMarkersMoveWithTheEntryUpToTheEndOfTheBank) {
  Data data(kPmrMulti);
  data.Use(23, "146.5");
  data.Use(32, "147.5");
  Put(data.image, 0x788, "41");
  Put(data.image, 0x1C0, "01");
  Put(data.image, 0x044, "FF1720");

  // The bank ends at channel 31, so 23 moves to 24 while 32, at 0x8A0, keeps its place. The list
  // has one bit for each channel, from bit 80 down, so the bit 01 at 0x1C0 passes into bit 80 of
  // the next byte. The marker 17 hex, 23, becomes 18, and 20 hex, 32, stays.
  InsertChannel(data.image, data.initial, 23);
  EXPECT_FALSE(ChannelInUse(data.image, 23));
  EXPECT_EQ(Hex(data.image, 0x800, 3), "146500");
  EXPECT_EQ(Hex(data.image, 0x788, 9), "202020202020202041");
  EXPECT_EQ(Hex(data.image, 0x1C0, 2), "0080");
  EXPECT_EQ(Hex(data.image, 0x044, 3), "FF1820");
  EXPECT_EQ(Hex(data.image, 0x8A0, 3), "147500");

  // Without banks the channels form one list, so deleting channel 0 now reaches past 31: 32 moves
  // to 31, at 0x88C, and its marker becomes 1F.
  Put(data.image, 0x052, "80");
  DeleteChannel(data.image, data.initial, 0);
  EXPECT_EQ(Hex(data.image, 0x88C, 3), "147500");
  EXPECT_EQ(Hex(data.image, 0x044, 3), "FF171F");

  Data other(kPmrSimple);
  // The deletion has moved the channel in use back to 23, so the paste is not refused for want of
  // a channel in the clip.
  EXPECT_FALSE(PasteChannelFromClip(other.image, 0, CopyChannelToClip(data.image, 23)));
  EXPECT_FALSE(ChannelInUse(other.image, 0));
}

TEST(Channels, ANameMovesUpToItsFirstNulAndIsFilledWithNuls) {
  // Names are 8 bytes each from 0x6D0 on, so the name of channel 1 ends up at channel 2, 0 or 5.
  const struct {
    void (*move)(Data&);
    int name;
  } cases[] = {
      {[](Data& data) { InsertChannel(data.image, data.initial, 1); }, 0x6E0},
      {[](Data& data) { DeleteChannel(data.image, data.initial, 0); }, 0x6D0},
      {[](Data& data) {
         ASSERT_TRUE(PasteChannelFromClip(data.image, 5, CopyChannelToClip(data.image, 1)));
       },
       0x6F8},
  };
  for (const auto& [move, name] : cases) {
    Data data(kPmrMulti);
    data.Use(1, "146.5");
    Put(data.image, 0x6D8, "4142004344454647");  // "AB", NUL, "CDEFG"
    move(data);
    EXPECT_EQ(Hex(data.image, name, 8), "4142000000000000") << name;
  }
}

TEST(TwoTone, ACodesTonesShareAScaleWhereBothCanHaveIt) {
  // 1000 is scaled beside 500 but not beside 2000, which cannot be. Where the two have no scale in
  // common, as 500 and 2000, each keeps the one it can have.
  const struct {
    double first, second;
    bool firstScaled, secondScaled;
  } cases[] = {
      {500, 1000, true, true},
      {2000, 1000, false, false},
      {500, 2000, true, false},
      {3300, 250, false, true},
  };
  for (const auto& tones : cases) {
    Data data(kLmrSimple);
    StoreTwoTone(data.image, 1, 0, tones.first);
    StoreTwoTone(data.image, 1, 1, tones.second);
    const ConstMemory first = Memory(data.image).Sub({0x0E6, 4});
    const ConstMemory second = Memory(data.image).Sub({0x0EA, 4});
    EXPECT_NEAR(radio::DividerPairToTone(first), tones.first, 1.5);
    EXPECT_NEAR(radio::DividerPairToTone(second), tones.second, 1.5);
    EXPECT_EQ(first.Get(radio::kDividerScaled), tones.firstScaled) << tones.first;
    EXPECT_EQ(second.Get(radio::kDividerScaled), tones.secondScaled) << tones.first;
    // Byte 2 begins the upper record, whose own scale bit must be clear even in a scaled pair.
    EXPECT_LT(first.Get(Byte{2}) | second.Get(Byte{2}), 0x80);
  }
}

}  // namespace
}  // namespace zarn::variantb
