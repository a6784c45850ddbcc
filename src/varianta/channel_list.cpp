/*
 * Passes the channel sheet's commands on to the functions that work on the image, and adds the
 * initial image, the predefined texts and the clipboard.
 */
#include "varianta/channel_list.h"

#include "varianta/items/names.h"
#include "varianta/model/records.h"

namespace zarn::varianta {

bool ChannelList::InUse(int channel) const { return ChannelInUse(image_, channel); }

void ChannelList::CopyChannelToClip(int channel) {
  // The namespace is needed here: without it the name would find this member, which hides the free
  // function.
  clip_ = varianta::CopyChannelToClip(image_, PredefinedTextsOf(texts_), channel);
}

std::string_view ChannelList::PasteChannelFromClip(int channel) {
  if (!clip_) return "Rc_emp";
  const PasteResult result =
      varianta::PasteChannelFromClip(image_, PredefinedTextsOf(texts_), channel, *clip_);
  // A clip from another model is answered just like an empty clipboard.
  if (result == PasteResult::kOtherModel) return "Rc_emp";
  return result == PasteResult::kTextsFull ? "Rtextfull" : "Rpaste";
}

int ChannelList::LastShifted(int channel) const {
  return variant::LastShiftedChannel(image_, ModelOf(image_), channel);
}

void ChannelList::InsertChannel(int channel) {
  varianta::InsertChannel(image_, initial_, PredefinedTextsOf(texts_), channel);
}

void ChannelList::DeleteChannel(int channel) {
  varianta::DeleteChannel(image_, initial_, PredefinedTextsOf(texts_), channel);
}

}  // namespace zarn::varianta
