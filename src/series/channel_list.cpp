/*
 * Passes the channel sheet's queries and edits on to the model's channel functions, which work on
 * the document's image. The clip belongs to this object and stays filled after a paste, so one
 * copy can go into several channels.
 */
#include "series/channel_list.h"

#include "series/model/channel_record.h"

namespace zarn::series {

bool ChannelList::InUse(int channel) const { return ChannelInUse(document_.Image(), channel); }

void ChannelList::CopyChannelToClip(int channel) {
  clip_ = series::CopyChannelToClip(document_.AsRadio(), channel);
}

std::string_view ChannelList::PasteChannelFromClip(int channel) {
  const bool pasted = clip_ && series::PasteChannelFromClip(document_.AsRadio(), channel, *clip_);
  return pasted ? "Rpaste" : "Rc_emp";
}

int ChannelList::LastShifted(int channel) const {
  return LastShiftedChannel(document_.AsRadio(), channel);
}

void ChannelList::InsertChannel(int channel) {
  series::InsertChannel(document_.AsRadio(), channel);
}

void ChannelList::DeleteChannel(int channel) {
  series::DeleteChannel(document_.AsRadio(), channel);
}

}  // namespace zarn::series
