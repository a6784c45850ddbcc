// The document's channels as the channel sheet handles them, and the clipboard.
#pragma once

#include <optional>

#include "editor/text_file.h"
#include "radio/items/channel_sheet.h"
#include "varianta/document.h"
#include "varianta/model/channels.h"

namespace zarn::varianta {

// Gives the channel sheet access to the edited image and keeps one copied channel. The images and
// the texts are taken once, at construction, so the document and the text file must outlive this
// object.
class ChannelList : public radio::Channels {
 public:
  ChannelList(Document& document, const editor::TextFile& texts)
      : image_(document.Image()), initial_(document.Initial()), texts_(texts) {}

  bool InUse(int channel) const override;
  void CopyChannelToClip(int channel) override;
  std::string_view PasteChannelFromClip(int channel) override;
  int LastShifted(int channel) const override;
  void InsertChannel(int channel) override;
  void DeleteChannel(int channel) override;

 private:
  Memory image_;
  ConstMemory initial_;
  const editor::TextFile& texts_;
  // Empty until the first copy; nothing here empties it again.
  std::optional<ClipSlot> clip_;
};

}  // namespace zarn::varianta
