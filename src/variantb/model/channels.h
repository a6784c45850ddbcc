// Whole channels. Each is three things in the image, which always move together: its entry, its
// name and its bits in the scan lists.
#pragma once

#include <string>
#include <string_view>

#include "variantb/model/memory_map.h"

namespace zarn::variantb {

struct ClipSlot {
  Model model;  // of the image that the channel was copied from
  std::string entry;
  std::string name;  // up to its first NUL; the rest of its place is NUL when it is pasted
  int scanLists = 0;
};

ClipSlot CopyChannelToClip(ConstMemory image, int channel);
// Refuses a channel of another model.
[[nodiscard]] bool PasteChannelFromClip(Memory image, int channel, const ClipSlot& slot);

// Leaves the channel empty, with the initial image's settings behind it.
void ClearChannel(Memory image, ConstMemory initial, int channel);
void InsertChannel(Memory image, ConstMemory initial, int channel);
void DeleteChannel(Memory image, ConstMemory initial, int channel);

// Pulls the markers A, B and E down to a channel that the radio can select.
void ClampChannelMarkers(Memory image);

// Both take typed megahertz, read as far as the text goes on to be a number; one that lies on no
// channel step changes nothing.
// The receive frequency brings an empty channel into use, and takes an equal transmit frequency
// along; it ends the mark "i". For the transmit frequency, "<" means the same as receive and "I"
// inhibits.
void StoreRxFrequency(Memory image, ConstMemory initial, int channel, std::string_view text);
void StoreTxFrequency(Memory entry, std::string_view text);

}  // namespace zarn::variantb
