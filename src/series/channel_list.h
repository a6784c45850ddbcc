// The document's channels as the channel sheet handles them, and its clipboard.
#pragma once

#include <optional>

#include "radio/items/channel_sheet.h"
#include "series/document.h"
#include "series/model/channels.h"

namespace zarn::series {

class ChannelList : public radio::Channels {
 public:
  explicit ChannelList(Document& document) : document_(document) {}

  bool InUse(int channel) const override;
  void CopyChannelToClip(int channel) override;
  std::string_view PasteChannelFromClip(int channel) override;
  int LastShifted(int channel) const override;
  void InsertChannel(int channel) override;
  void DeleteChannel(int channel) override;

 private:
  Document& document_;
  std::optional<ClipSlot> clip_;
};

}  // namespace zarn::series
