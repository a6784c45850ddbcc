// The document's channels as the channel sheet handles them, and its clipboard.
#pragma once

#include <optional>

#include "radio/items/channel_sheet.h"
#include "variantb/document.h"
#include "variantb/model/channels.h"

namespace zarn::variantb {

class ChannelList : public radio::Channels {
 public:
  explicit ChannelList(Document& document)
      : image_(document.Image()), initial_(document.Initial()) {}

  bool InUse(int channel) const override;
  void CopyChannelToClip(int channel) override;
  std::string_view PasteChannelFromClip(int channel) override;
  int LastShifted(int channel) const override;
  void InsertChannel(int channel) override;
  void DeleteChannel(int channel) override;

 private:
  // Taken once from the document, which must outlive this list. Document assigns new data to its
  // image in place, so this stays valid after a load.
  Memory image_;
  ConstMemory initial_;
  // Empty until the first copy; a later copy replaces it, and nothing here clears it.
  std::optional<ClipSlot> clip_;
};

}  // namespace zarn::variantb
