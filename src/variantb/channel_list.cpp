/*
 * Passes the channel sheet's operations on to the model functions, adding the image, the initial
 * image and the clip that they need.
 */
#include "variantb/channel_list.h"

#include "variantb/model/records.h"

namespace zarn::variantb {

bool ChannelList::InUse(int channel) const { return ChannelInUse(image_, channel); }

void ChannelList::CopyChannelToClip(int channel) {
  clip_ = variantb::CopyChannelToClip(image_, channel);
}

// An empty clip is tested first, so *clip_ is never read without a value; a refused paste gives
// the same "Rc_emp".
std::string_view ChannelList::PasteChannelFromClip(int channel) {
  return clip_ && variantb::PasteChannelFromClip(image_, channel, *clip_) ? "Rpaste" : "Rc_emp";
}

int ChannelList::LastShifted(int channel) const {
  return variant::LastShiftedChannel(image_, ModelOf(image_), channel);
}

void ChannelList::InsertChannel(int channel) { variantb::InsertChannel(image_, initial_, channel); }

void ChannelList::DeleteChannel(int channel) { variantb::DeleteChannel(image_, initial_, channel); }

}  // namespace zarn::variantb
