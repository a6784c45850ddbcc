// The document's channels, as the channel sheet copies, pastes, inserts and deletes them.
#pragma once

#include <optional>

#include "radio/items/channel_sheet.h"
#include "series/document.h"
#include "series/model/channel_record.h"
#include "series/model/channels.h"

namespace zarn::series {

// Holds no channel data of its own: queries and edits go to the model's free functions, which work
// on the document's image. Where a member shares its name with such a function, the series::
// prefix is needed, since the plain name would find the member first.
class ChannelActions : public radio::Channels {
 public:
  explicit ChannelActions(Document& document) : document_(document) {}

  bool InUse(int channel) const override { return ChannelInUse(document_.Image(), channel); }
  void CopyChannelToClip(int channel) override {
    clip_ = series::CopyChannelToClip(document_.AsRadio(), channel);
  }
  // A paste with nothing copied yet and a paste that the model turns down give the same answer, so
  // the caller cannot tell them apart.
  std::string_view PasteChannelFromClip(int channel) override {
    const bool pasted = clip_ && series::PasteChannelFromClip(document_.AsRadio(), channel, *clip_);
    return pasted ? "Rpaste" : "Rc_emp";
  }
  int LastShifted(int channel) const override {
    return LastShiftedChannel(document_.AsRadio(), channel);
  }
  void InsertChannel(int channel) override { series::InsertChannel(document_.AsRadio(), channel); }
  void DeleteChannel(int channel) override { series::DeleteChannel(document_.AsRadio(), channel); }

 private:
  Document& document_;
  // Empty until the first copy. A later copy replaces it, and a paste leaves it filled.
  std::optional<ClipSlot> clip_;
};

}  // namespace zarn::series
