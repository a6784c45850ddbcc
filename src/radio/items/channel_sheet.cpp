/*
 * Handles the keys of a channel sheet that concern a whole channel. The guard either answers for a
 * cell with a text of its own, or gives nothing and so leaves the cell to its item. The marks cell
 * offers its jobs in a popup list, and Insert and Delete also work directly; both ways lead to the
 * same two questions. Channels are changed through the Channels interface, while the marks are
 * bytes in the image.
 */
#include "radio/items/channel_sheet.h"

#include <algorithm>
#include <vector>

#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/messages.h"
#include "editor/dialogs/questions.h"
#include "radio/items/value_editors.h"
#include "radio/model/channel_shift.h"
#include "screen/frame.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

namespace key = platform::key;
using editor::Tools;

// What picking a place in the mark list does. The two forms of the list differ in order, so a
// place must be looked up in EntriesOf and not be converted to this type.
enum class Entry { kMarkA, kMarkB, kMarkE, kNoMarkE, kTrunking, kInsert, kDelete, kNothing };

// The order must match that of the texts under the list's key, since the two are paired by place.
// Whether toggleTrunking is set decides on the form.
std::vector<Entry> EntriesOf(const MarkList& list) {
  using enum Entry;
  if (!list.toggleTrunking) return {kMarkA, kMarkB, kMarkE, kNothing, kInsert, kDelete};
  return {kMarkA, kMarkB, kMarkE, kNoMarkE, kNothing, kTrunking, kInsert, kDelete, kNothing};
}

void AskInsertChannel(const Tools& tools, Channels& channels, int channel) {
  // The question depends on the channel that would be pushed out, not on the one at the cursor.
  // The number is captured by value because the parameter ends with this call.
  tools.questions.ConfirmIf(channels.InUse(channels.LastShifted(channel)), "Achins", [&, channel] {
    channels.InsertChannel(channel);
    tools.messages.ShowMessage(" Insert CH");
  });
}

void AskDeleteChannel(const Tools& tools, Channels& channels, int channel) {
  tools.questions.ConfirmIf(channels.InUse(channel), "Achdel", [&, channel] {
    channels.DeleteChannel(channel);
    tools.messages.ShowMessage(" Delete CH");
  });
}

void StoreChannelAttribute(const Cell& cell, Channels& channels, const MarkList& list,
                           Entry entry) {
  switch (entry) {
    // A mark's byte has room for one channel, so marking this row takes the mark from the row that
    // had it.
    case Entry::kMarkA: return cell.image.Set(list.marks.a, cell.row);
    case Entry::kMarkB: return cell.image.Set(list.marks.b, cell.row);
    case Entry::kMarkE: return cell.image.Set(list.marks.e, cell.row);
    case Entry::kNoMarkE:
      // This removes mark E from whichever channel has it, even if that is not the cursor's row.
      cell.image.Set(list.marks.e, kNoMark);
      return cell.tools.messages.Show("Ralne");
    case Entry::kTrunking:
      if (!list.toggleTrunking(cell.row)) cell.tools.messages.Show("Rnoeff");
      return;
    case Entry::kInsert: return AskInsertChannel(cell.tools, channels, cell.row);
    case Entry::kDelete: return AskDeleteChannel(cell.tools, channels, cell.row);
    case Entry::kNothing: return;
  }
}

void OpenMarkList(const Cell& cell, Channels& channels, const MarkList& list) {
  const std::vector<Entry> entries = EntriesOf(list);
  std::vector<std::string> texts = support::Choices(cell.tools.texts.Text(list.listKey));
  // Gives each entry exactly one text: missing ones become blank and surplus ones are dropped.
  texts.resize(entries.size());
  const auto shortcut = [entries](platform::KeyCode code) -> std::optional<int> {
    if (code != key::kInsert && code != key::kDelete) return std::nullopt;
    const Entry entry = code == key::kInsert ? Entry::kInsert : Entry::kDelete;
    // The search cannot fail, as both forms contain insert and delete. Insert is at place 4 in the
    // short form and at 6 in the long one.
    return std::ranges::find(entries, entry) - entries.begin();
  };
  // The long form ends with an entry that does nothing and opens on it; the short form opens on
  // mark A. The closure copies the cell, the list and the entries, but refers to the channels,
  // which must therefore outlast the popup.
  cell.tools.lists.PopupChoiceList(
      {.entries = std::move(texts),
       .initial = entries.back() == Entry::kNothing ? support::Count(entries) - 1 : 0,
       .store = [=, &channels](
                    int picked) { StoreChannelAttribute(cell, channels, list, entries[picked]); },
       .shortcut = shortcut});
}

}  // namespace

// F8 and F9 come before the test for use, so that a channel can be pasted into an empty row. An
// empty text still counts as an answer and keeps the item from acting.
std::optional<std::string> ChannelGuard::operator()(const Cell& cell) const {
  editor::Messages& messages = cell.tools.messages;
  if (cell.key == key::kF8) {
    channels.CopyChannelToClip(cell.row);
    messages.Show("Rcopy");
    return "";
  }
  if (cell.key == key::kF9) {
    messages.Show(channels.PasteChannelFromClip(cell.row));
    return "";
  }
  // Without a key, the receive cell of an unused channel is filled like its neighbours.
  const bool takesKey = cell.id == receiveItem && cell.key != key::kNone;
  if (cell.id == marksItem || takesKey || channels.InUse(cell.row)) return std::nullopt;
  if (IsEditingKey(cell.key)) messages.Show("Rchinh");
  return settings.ColourSet() == 0 ? "`f" + support::Repeat(screen::glyph::kLightShade, cell.width)
                                   : "";
}

std::string EditChannelMarks(const Cell& cell, Channels& channels, const MarkList& list) {
  if (cell.key == key::kEnter) OpenMarkList(cell, channels, list);
  if (cell.key == key::kInsert) AskInsertChannel(cell.tools, channels, cell.row);
  if (cell.key == key::kDelete) AskDeleteChannel(cell.tools, channels, cell.row);
  const auto mark = [&](support::Byte at, char letter) {
    return cell.image.Get(at) == cell.row ? letter : ' ';
  };
  // The first two characters are the colour markup. An absent mark leaves a blank, so each letter
  // keeps its column: marks A and E show as "A E".
  return {'`', 'e', mark(list.marks.a, 'A'), mark(list.marks.b, 'B'), mark(list.marks.e, 'E')};
}

}  // namespace zarn::radio
