/*
 * Checks that a name given to a channel, code or list is found again, whether it is kept as a
 * shared user text, a predefined text or in a slot of its own. Single cases come first, for
 * numbering, sharing, full tables and blank texts. A random exercise then runs inserts, deletes,
 * pastes, renames and reloads beside a plain list of names and compares the two after each step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "support/format.h"
#include "support/text.h"
#include "varianta/images.h"
#include "varianta/model/channels.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {
namespace {

// Texts are eight characters wide and padded with spaces. In the second string BASE is number 33
// and MOBILE 34; in the last, 73 is followed directly by 86.
const PredefinedTexts kPredefined{"", "        BASE    MOBILE  ", "", "",
                                  "", "        LAST 73 FIRST 86"};

std::string NameOf(ConstMemory image, TextReference reference) {
  // Trimmed, because a stored name comes back padded and the tests compare it with the plain one.
  return support::Trim(TextName(image, kPredefined, image.Get(reference.number)));
}

bool NameChannel(Memory image, int channel, std::string_view name) {
  UseChannel(image, channel);
  return SetText(image, kPredefined, ChannelText(image, channel), name);
}

TEST(Names, ListPositionsCloseTheGapAndLeaveOutWhatSimpleLacks) {
  const MemoryImage multi = BlankImage(kLmrMulti).memory;
  const MemoryImage simple = BlankImage(kLmrSimple).memory;
  // Numbers 74 to 85 don't exist, so from position 74 on the number is twelve higher: 87 gives 99,
  // the last. A Simple radio also starts 32 later, so its last position is 55, and 55 + 32 + 12 is
  // 99.
  EXPECT_EQ(PositionToTextNumber(multi, 74), 86);
  EXPECT_EQ(PositionToTextNumber(multi, 87), 99);
  EXPECT_EQ(PositionToTextNumber(multi, 88), std::nullopt);
  EXPECT_EQ(PositionToTextNumber(simple, 1), 33);
  EXPECT_EQ(PositionToTextNumber(simple, 56), std::nullopt);
  EXPECT_EQ(TextNumberToPosition(simple, 32), 0);
  EXPECT_EQ(TextNumberToPosition(multi, 80), 0);
  EXPECT_EQ(TextName(multi, kPredefined, 73), "LAST 73 ");
  EXPECT_EQ(TextName(multi, kPredefined, 86), "FIRST 86");
}

TEST(Names, UserTextsAreSharedReusedAndRunOut) {
  MemoryImage image = BlankImage(kPmrMulti).memory;
  ASSERT_TRUE(NameChannel(image, 0, "YARD") && NameChannel(image, 1, "YARD"));
  ASSERT_TRUE(NameChannel(image, 2, "MOBILE"));
  // The two YARD channels share user text 1, while MOBILE is predefined as 34 (0x22) and takes up
  // no user text.
  EXPECT_EQ(Hex(image, 0x109, 1) + Hex(image, 0x11D, 1) + Hex(image, 0x131, 1), "010122");

  // YARD is still used by channel 1, so GATE goes into the second place. GATE 2 then overwrites it
  // there, since no other record uses GATE.
  ASSERT_TRUE(NameChannel(image, 0, "GATE") && NameChannel(image, 0, "GATE 2"));
  EXPECT_EQ(ConstMemory(image).Get(Block{0x400, 24}), "YARD    GATE 2          ");
  ASSERT_TRUE(NameChannel(image, 1, ""));
  EXPECT_EQ(ConstMemory(image).Get(Block{0x400, 8}), "        ");

  // These 31 names and GATE 2 fill the 32 user texts.
  for (int channel = 10; channel < 41; ++channel) {
    ASSERT_TRUE(NameChannel(image, channel, support::Format("N%d", channel)));
  }
  const ClipSlot lost{kPmrMulti, std::string(20, '\0'), 0, "LOST    "};
  const MemoryImage full = image;
  EXPECT_FALSE(NameChannel(image, 2, "ONE MORE"));
  EXPECT_EQ(PasteChannelFromClip(image, kPredefined, 2, lost), PasteResult::kTextsFull);
  // A refused name or paste must leave the image as it was. UseChannel inside NameChannel changes
  // nothing here, because channel 2 already has that frequency.
  EXPECT_EQ(image, full);
}

TEST(Names, EveryRecordHasItsOwnSlotInTheExtendedTables) {
  MemoryImage image = ExtendedImage(kPmrMulti).memory;
  UseChannel(image, 0);
  UseChannel(image, 98);
  // Extended images give a record a fixed slot, so BASE is written out at each of these addresses
  // though a predefined text has the same name. Channel 98 has its slot at 0x400, where the user
  // texts of a blank image begin.
  const std::pair<TextReference, int> places[] = {
      {ChannelText(image, 0), 0x15F0}, {ChannelText(image, 98), 0x400},
      {CommonText(), 0x1600},          {ScanListText(0), 0x1608},
      {TxCodeText(0), 0x1658},         {RxCodeText(image, 0), 0x1758},
      {RxCodeText(image, 8), 0x1798}};
  for (const auto& [reference, address] : places) {
    ASSERT_TRUE(SetText(image, kPredefined, reference, "BASE"));
    EXPECT_EQ(ConstMemory(image).Get(Block{address, 8}), "BASE    ") << address;
  }
}

TEST(Names, AChannelWhoseTextIsBlankMovesWithoutANumber) {
  // A blank user text, a predefined text that is blank, and the channel's own slot left blank.
  const std::pair<ImageRecord, int> cases[] = {
      {BlankImage(kPmrMulti), 5}, {BlankImage(kPmrMulti), 35}, {ExtendedImage(kPmrMulti), 98}};
  const MemoryImage initial = InitialOf(kPmrMulti).record.memory;
  for (const auto& [record, number] : cases) {
    MemoryImage image = record.memory;
    UseChannel(image, 1);
    Memory(image).Set(ChannelText(image, 1).number, number);
    MemoryImage inserted = image;
    InsertChannel(inserted, initial, kPredefined, 1);
    MemoryImage deleted = image;
    DeleteChannel(deleted, initial, kPredefined, 0);
    // The name number is at offset 9 of a 20-byte record: inserting takes channel 1 to channel 2
    // at 0x131, and deleting channel 0 takes it to 0x109. Zero means no text.
    EXPECT_EQ(Hex(inserted, 0x131, 1) + Hex(deleted, 0x109, 1), "0000") << number;
  }
}

// A Simple radio has no user texts, so a number of one finds no text again: the channel still
// moves, without a text.
TEST(Names, AChannelWhoseTextFindsNoNumberStillMovesWithoutIt) {
  MemoryImage image = BlankImage(kPmrSimple).memory;
  const MemoryImage initial = InitialOf(kPmrSimple).record.memory;
  UseChannel(image, 1);
  Memory(image).Set(ChannelText(image, 1).number, 5);
  const std::string record = ConstMemory(image).Get(ChannelRecordAt(image, 1));
  InsertChannel(image, initial, kPredefined, 1);
  // Nine bytes are compared because the name number comes after them, and that has to change from
  // 5 to 0.
  EXPECT_EQ(ConstMemory(image).Get(ChannelRecordAt(image, 2)).substr(0, 9), record.substr(0, 9));
  EXPECT_EQ(ConstMemory(image).Get(ChannelText(image, 2).number), 0);
}

// Random work on an image, beside a plain list of the names that it should then hold.
class NameExercise {
 public:
  // The expected names start out empty, so the record given must not hold any names yet. Channels
  // come last in the list of references, which is why the first one is found by counting back from
  // its end.
  explicit NameExercise(const ImageRecord& record)
      : record_(record),
        initial_(InitialOf(ModelOf(record.memory))),
        references_(TextReferences(record.memory)),
        names_(references_.size()),
        firstChannel_(support::Count(references_) - variant::kMultiChannels) {}

  void Step() {
    const int channel = Pick(variant::kMultiChannels);
    // Taken before the list changes; the insert or erase below makes it invalid, so it is used
    // just once.
    const auto place = names_.begin() + firstChannel_ + channel;
    switch (Pick(8)) {
      case 0:
        InsertChannel(record_.memory, initial_.record.memory, kPredefined, channel);
        // The list keeps its length as the image does: the last channel's name falls off on an
        // insert, and a blank one is added at the end on a delete.
        names_.insert(place, "");
        return names_.pop_back();
      case 1:
        DeleteChannel(record_.memory, initial_.record.memory, kPredefined, channel);
        names_.erase(place);
        return names_.push_back("");
      case 2: return Paste(channel);
      case 3: return SaveAndLoad();
      default: return Rename(Pick(support::Count(references_)));
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto reference : references_) names.push_back(NameOf(record_.memory, reference));
    return names;
  }
  const std::vector<std::string>& Expected() const { return names_; }

 private:
  int Pick(int count) { return static_cast<int>(random_() % count); }

  void Rename(int index) {
    const int choice = Pick(50);
    // Picks 5 to 49 give 45 different names, more than the 32 user texts, so a blank image can run
    // full. The frequent blank and BASE picks free places and mix in a predefined text.
    const std::string name = choice < 2 ? "" : choice < 5 ? "BASE" : support::Format("N%d", choice);
    if (index >= firstChannel_) UseChannel(record_.memory, index - firstChannel_);
    // The expected name changes only on success, so a refused rename must leave the old name
    // readable.
    if (SetText(record_.memory, kPredefined, references_[index], name)) names_[index] = name;
  }

  // What is pasted was copied some steps ago.
  void Paste(int channel) {
    // The first call has nothing to paste. After that the copy is from an earlier call, and its
    // text may have left the image since, so the clip has to bring its own.
    if (clip_ &&
        PasteChannelFromClip(record_.memory, kPredefined, channel, *clip_) == PasteResult::kDone) {
      names_[firstChannel_ + channel] = support::Trim(clip_->text);
    }
    clip_ = CopyChannelToClip(record_.memory, kPredefined, Pick(variant::kMultiChannels));
  }

  void SaveAndLoad() {
    // Normalised before saving, so the names must survive both the repair and the round trip
    // through a file.
    NormaliseImage(record_.memory, initial_.record.memory);
    const auto loaded = ReadDataFile(WriteDataFile(record_, FileUse::kSave),
                                     [&](variant::Model) { return initial_; });
    ASSERT_TRUE(loaded);
    record_ = loaded->record;
  }

  ImageRecord record_;
  InitialImage initial_;
  // Members are set up in the order declared: the names need the size of this list and the first
  // channel is counted from it, so it has to stay ahead of both.
  std::vector<TextReference> references_;
  std::vector<std::string> names_;
  int firstChannel_;
  std::optional<ClipSlot> clip_;
  // Starts from its default seed, so a failing step number comes up again on the next run.
  std::minstd_rand random_;
};

TEST(Names, NoneIsLostOrChangedByWorkOnAnother) {
  for (const ImageRecord& record : {BlankImage(kLmrMulti), BlankImage(kPmrMulti),
                                    ExtendedImage(kLmrMulti), ExtendedImage(kPmrMulti)}) {
    NameExercise exercise(record);
    for (int step = 0; step < 400; ++step) {
      exercise.Step();
      // Comparing the whole list after each step shows damage to a record that the step should not
      // have touched.
      ASSERT_EQ(exercise.Names(), exercise.Expected()) << record.version << " step " << step;
    }
  }
}

}  // namespace
}  // namespace zarn::varianta
