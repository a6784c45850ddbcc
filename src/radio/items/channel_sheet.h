// What a channel sheet does with whole channels: empty rows, the clipboard, marks, insert, delete.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/items/item.h"
#include "editor/settings.h"
#include "support/memory.h"

namespace zarn::radio {

// An editor's channels, by their rows. It must last as long as the editor.
class Channels {
 public:
  virtual ~Channels() = default;

  virtual bool InUse(int channel) const = 0;
  virtual void CopyChannelToClip(int channel) = 0;
  // Gives the key of the message that tells how it went: "Rpaste" when it did.
  virtual std::string_view PasteChannelFromClip(int channel) = 0;
  // The channel that an insertion here pushes out.
  virtual int LastShifted(int channel) const = 0;
  virtual void InsertChannel(int channel) = 0;
  virtual void DeleteChannel(int channel) = 0;
};

// The guard of a channel sheet. It handles F8 and F9, and keeps all items but these two from a
// channel that is not in use; the receive frequency gets its keys, since they put it in use.
struct ChannelGuard {
  Channels& channels;
  const editor::Settings& settings;
  editor::ItemId marksItem;
  editor::ItemId receiveItem;
  std::optional<std::string> operator()(const editor::Cell& cell) const;
};

// Each holds the number of the channel that has the mark.
struct ChannelMarks {
  support::Byte a;
  support::Byte b;
  support::Byte e;
};

// The list offers: the three marks, nothing, insert, delete. In a radio whose banks can be trunking
// banks: the three marks, no mark E, nothing, trunking, insert, delete, nothing.
struct MarkList {
  ChannelMarks marks;
  std::string_view listKey;
  // False, with nothing changed, while the channels form no banks.
  std::function<bool(int channel)> toggleTrunking;
};

// Three characters, which leave the colour of emphasis on.
std::string EditChannelMarks(const editor::Cell& cell, Channels& channels, const MarkList& list);

}  // namespace zarn::radio
