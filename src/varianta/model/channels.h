// Whole channels: a channel's record, its scan lists and its name always travel together.
#pragma once

#include <optional>
#include <string>

#include "varianta/model/memory_map.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {

// Gives the channel the initial image's settings, and makes it empty and nameless.
void ClearChannel(Memory image, ConstMemory initial, int channel);
// Keeps the marks A, B and E on channels that the radio can select.
void ClampChannelNumbers(Memory image);
std::optional<int> FirstUsedChannel(ConstMemory image);

struct ClipSlot {
  variant::Model model;
  std::string record;
  int scanLists = 0;
  std::string text;  // the characters, since their number may be given to another text meanwhile
};

enum class PasteResult { kDone, kOtherModel, kTextsFull };

ClipSlot CopyChannelToClip(ConstMemory image, const PredefinedTexts& predefined, int channel);
[[nodiscard]] PasteResult PasteChannelFromClip(Memory image, const PredefinedTexts& predefined,
                                               int channel, const ClipSlot& slot);

// Both move the channels up to the end of the bank or list; inserting loses the last of them.
void InsertChannel(Memory image, ConstMemory initial, const PredefinedTexts& predefined,
                   int channel);
void DeleteChannel(Memory image, ConstMemory initial, const PredefinedTexts& predefined,
                   int channel);

}  // namespace zarn::varianta
