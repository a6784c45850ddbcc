// The 8-character names. A record holds only a text number:
//
//   0              no text
//   1-32           a user text in the image, shared by all records that hold its number
//   33-73, 86-99   a predefined text, which the radio has built in
//
// With the extended tables every record has a slot of its own, 1-99 or 101-152, in the image.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "varianta/model/memory_map.h"

namespace zarn::varianta {

enum class ExtendedText {
  kAbsent,
  kTables,
  kOther,  // the extended area holds some other modification
};

ExtendedText ExtendedTextState(ConstMemory image);
bool HasTextTables(ConstMemory image);

// Where a record keeps its text number, and the slot that it owns in the extended tables.
struct TextReference {
  Byte number;
  int slot;
};

TextReference ChannelText(ConstMemory image, int channel);
TextReference TxCodeText(int index);
TextReference RxCodeText(ConstMemory image, int type);
TextReference ScanListText(int list);
TextReference CommonText();
std::vector<TextReference> TextReferences(ConstMemory image);

// The predefined texts, ten to a line from line 1 on; the first of them stands for "no text".
using PredefinedTexts = std::vector<std::string>;

bool IsUserText(int number);
// Always 8 characters; blanks for a number that names no text.
std::string TextName(ConstMemory image, const PredefinedTexts& predefined, int number);

// The pop-up list has no gap between the numbers, and no user texts in a Simple radio.
int TextNumberToPosition(ConstMemory image, int number);
std::optional<int> PositionToTextNumber(ConstMemory image, int position);

// Blanks a text kept in the image that no reference holds any more.
void ReleaseText(Memory image, int number);
// Makes the reference hold this number, and blanks the text it held if that is now unused.
void SetTextNumber(Memory image, TextReference reference, int number);
// Gives the reference this text, shared where it exists already. Changes nothing and gives false
// when that takes a user text and none is free.
[[nodiscard]] bool SetText(Memory image, const PredefinedTexts& predefined, TextReference reference,
                           std::string_view text);

// Turns numbers that name no text into 0, or moves every text into its record's slot.
void NormaliseTexts(Memory image);
// With the extended tables: gives the reference its own slot and this text, whatever it held.
void AssignTextSlot(Memory image, TextReference reference, std::string_view text);

}  // namespace zarn::varianta
