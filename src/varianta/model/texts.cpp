/*
 * Finds, shares and stores the eight-character texts that channels, codes and scan lists refer to
 * by number. Without the extended tables, several records may share a number, which names a user
 * text in the image or a predefined one outside it; a user text is blanked when its last reference
 * goes. With the tables, each record has a slot of its own, and its number is either that slot or
 * 0. A TextReference carries both the byte that holds the number and the slot.
 */
#include "varianta/model/texts.h"

#include <algorithm>

#include "support/text.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

constexpr std::string_view kSignature =
    "ZARN modification: extended text display and scan. One name for each record";
static_assert(kSignature.size() == kExtendedTextSignature.size);

constexpr std::string_view kNoText = "        ";

constexpr int kLastTextNumber = 99;
// Numbers 74 to 85 name no text, so the valid ones are 1 to 73 and 86 to 99.
constexpr int kFirstOfGap = 74;
constexpr int kGapLength = 12;
constexpr int kTextsPerLine = 10;

// Channel 0 has slot 99 and channel 98 has slot 1. The other records start at 101, and slot 100
// lies in no table.
constexpr int kFirstChannelSlot = 99;  // the channels count downwards
constexpr int kCommonSlot = 101;
constexpr int kFirstScanListSlot = 102;
constexpr int kFirstTxCodeSlot = 112;
constexpr int kFirstRxCodeSlot = 144;

struct TextTable {
  int firstNumber;
  Table texts;
};
// With the tables in place, the first three entries join up to cover 1 to 99, and the last covers
// 101 to 152.
constexpr TextTable kTextTables[] = {
    {1, kUserTexts}, {33, kTextsFrom33}, {37, kTextsFrom37}, {101, kTextsFrom101}};

// Nothing for a text that is not kept in the image.
std::optional<Block> TextPlace(ConstMemory image, int number) {
  // Numbers above 32 have a place only while the tables exist; otherwise they are predefined.
  if (!IsUserText(number) && !HasTextTables(image)) return std::nullopt;
  for (const auto& [firstNumber, texts] : kTextTables) {
    const int index = number - firstNumber;
    if (index >= 0 && index < texts.count) return texts[index];
  }
  return std::nullopt;
}

std::string StoredText(ConstMemory image, int number) {
  const auto place = TextPlace(image, number);
  return place ? image.Get(*place) : std::string(kNoText);
}

void StoreText(Memory image, int number, std::string_view text) {
  if (const auto place = TextPlace(image, number)) image.Set(*place, text);
}

// The number's place in the row of all texts, user and predefined; 0 when it names none.
int CloseGap(int number) {
  if (number < kFirstOfGap) return number;
  const bool valid = number >= kFirstOfGap + kGapLength && number <= kLastTextNumber;
  // 73 stays 73, 86 becomes 74 and 99 becomes 87, while 80 gives 0.
  return valid ? number - kGapLength : 0;
}

int TextsNotListed(ConstMemory image) { return image.Get(kMulti) ? 0 : kUserTexts.count; }

std::vector<TextReference> ReferencesOutsideChannels(ConstMemory image) {
  std::vector<TextReference> references{CommonText()};
  for (int i = 0; i < TxCodeCount(image); ++i) references.push_back(TxCodeText(i));
  for (int i = 0; i < RxCodeCount(image); ++i) references.push_back(RxCodeText(image, i));
  for (int i = 0; i < kScanListPlanes.count; ++i) references.push_back(ScanListText(i));
  return references;
}

int TextUseCount(ConstMemory image, int number) {
  std::vector<TextReference> references = ReferencesOutsideChannels(image);
  for (int channel = 0; channel < ModelOf(image).ChannelCount(); ++channel) {
    // The number in an empty channel does not count, so it cannot keep a text alive.
    if (ChannelInUse(image, channel)) references.push_back(ChannelText(image, channel));
  }
  return static_cast<int>(std::ranges::count(
      references, number, [&](TextReference reference) { return image.Get(reference.number); }));
}

std::optional<int> FindText(ConstMemory image, const PredefinedTexts& predefined,
                            std::string_view text) {
  for (int number = 1 + TextsNotListed(image); number <= kLastTextNumber; ++number) {
    if (TextName(image, predefined, number) == text) return number;
  }
  return std::nullopt;
}

std::optional<int> FindFreeUserText(ConstMemory image) {
  if (!image.Get(kMulti)) return std::nullopt;
  for (int number = 1; IsUserText(number); ++number) {
    // A text that is blank but still referred to is not free, as filling it would change the other
    // record.
    if (StoredText(image, number) == kNoText && TextUseCount(image, number) == 0) return number;
  }
  return std::nullopt;
}

std::optional<int> NumberForText(ConstMemory image, const PredefinedTexts& predefined,
                                 TextReference reference, std::string_view text) {
  // Must come before the search, which would take a blank user text or a number in the gap for a
  // match.
  if (text == kNoText) return 0;
  if (HasTextTables(image)) return reference.slot;
  if (const auto existing = FindText(image, predefined, text)) return existing;
  const int old = image.Get(reference.number);
  // The sole use is taken to be the reference's own, so the text can be overwritten in place
  // instead of using up another number.
  if (IsUserText(old) && TextUseCount(image, old) == 1) return old;
  return FindFreeUserText(image);
}

void MoveTextsToSlots(Memory image) {
  // Reads from a copy because slots and old numbers overlap: channel 0 writes slot 99 before
  // channel 1, which may still name 99, is read.
  MemoryImage before;
  Memory(before).CopyFrom(image);
  for (const TextReference reference : TextReferences(image)) {
    const int number = image.Get(reference.number);
    StoreText(image, reference.slot, StoredText(before, number));
    if (number != 0) image.Set(reference.number, reference.slot);
  }
}

}  // namespace

ExtendedText ExtendedTextState(ConstMemory image) {
  if (!image.Get(kExtendedText)) return ExtendedText::kAbsent;
  // An extended area without this signature is treated as having no text tables.
  return image.Get(kExtendedTextSignature) == kSignature ? ExtendedText::kTables
                                                         : ExtendedText::kOther;
}

bool HasTextTables(ConstMemory image) { return ExtendedTextState(image) == ExtendedText::kTables; }

TextReference ChannelText(ConstMemory image, int channel) {
  return {ChannelRecordAt(image, channel)[channel::kText.byte], kFirstChannelSlot - channel};
}

TextReference TxCodeText(int index) {
  return {kTxCodes[index][tx_code::kText.byte], kFirstTxCodeSlot + index};
}

TextReference RxCodeText(ConstMemory image, int type) {
  return {RxCodeEntryAt(image, type)[rx_code::kText.byte], kFirstRxCodeSlot + type};
}

TextReference ScanListText(int list) {
  return {kScanListPlanes[list][plane::kText.byte], kFirstScanListSlot + list};
}

TextReference CommonText() { return {kCommonText, kCommonSlot}; }

std::vector<TextReference> TextReferences(ConstMemory image) {
  std::vector<TextReference> references = ReferencesOutsideChannels(image);
  // Takes in empty channels as well, unlike TextUseCount, so that their numbers are put right too.
  for (int channel = 0; channel < variant::kMultiChannels; ++channel) {
    references.push_back(ChannelText(image, channel));
  }
  return references;
}

bool IsUserText(int number) { return number >= 1 && number <= kUserTexts.count; }

std::string TextName(ConstMemory image, const PredefinedTexts& predefined, int number) {
  const int index = CloseGap(number) - kUserTexts.count;
  if (index <= 0 || HasTextTables(image)) return StoredText(image, number);
  const int line = 1 + index / kTextsPerLine;
  if (line >= support::Count(predefined)) return std::string(kNoText);
  // Padding to the full 80 characters keeps the cut within a line that is too short.
  return support::PadText(predefined[line], kTextsPerLine * kTextLength)
      .substr(index % kTextsPerLine * kTextLength, kTextLength);
}

int TextNumberToPosition(ConstMemory image, int number) {
  // In a Simple radio the list begins after the 32 user texts: 86 is at position 42, and user text
  // 5 gives 0, the same as no text.
  return std::max(0, CloseGap(number) - TextsNotListed(image));
}

std::optional<int> PositionToTextNumber(ConstMemory image, int position) {
  if (position == 0) return 0;
  const int place = position + TextsNotListed(image);
  // Undoes CloseGap: position 42 in a Simple radio is place 74 and so number 86. In a Multi radio,
  // position 88 would be number 100 and gives nothing.
  const int number = place < kFirstOfGap ? place : place + kGapLength;
  return number <= kLastTextNumber ? std::optional(number) : std::nullopt;
}

void ReleaseText(Memory image, int number) {
  if (number != 0 && TextUseCount(image, number) == 0) StoreText(image, number, kNoText);
}

void SetTextNumber(Memory image, TextReference reference, int number) {
  const int old = image.Get(reference.number);
  image.Set(reference.number, number);
  // The new number must be stored first, or this reference would still count as a use of the old
  // text.
  if (old != number) ReleaseText(image, old);
}

bool SetText(Memory image, const PredefinedTexts& predefined, TextReference reference,
             std::string_view text) {
  const std::string name = support::FitText(text, kTextLength);
  const auto number = NumberForText(image, predefined, reference, name);
  // Nothing has been written yet, so a failure for want of a free text leaves the image as it was.
  if (!number) return false;
  // Has no effect for 0 or a predefined text, as neither has a place in the image.
  StoreText(image, *number, name);
  SetTextNumber(image, reference, *number);
  return true;
}

void NormaliseTexts(Memory image) {
  if (HasTextTables(image)) return MoveTextsToSlots(image);
  for (const TextReference reference : TextReferences(image)) {
    // Drops numbers in the gap or above 99, and user texts in a Simple radio.
    if (TextNumberToPosition(image, image.Get(reference.number)) == 0) {
      image.Set(reference.number, 0);
    }
  }
}

// Leaves the text under the old number alone, unlike SetText.
void AssignTextSlot(Memory image, TextReference reference, std::string_view text) {
  StoreText(image, reference.slot, text);
  image.Set(reference.number, reference.slot);
}

}  // namespace zarn::varianta
