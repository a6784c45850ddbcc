/*
 * Shows and edits the name of a record, which holds only the number of a text. EditChannelText is
 * the way in: it looks the name up, then either opens a list of the texts or a field to type in.
 * Both ways end by giving the record a number and telling the caller through `onNamed`, the list
 * through a callback that runs later and the field before the call returns.
 */
#include "varianta/items/names.h"

#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/messages.h"
#include "editor/items/line_editor.h"
#include "screen/markup.h"
#include "support/text.h"

namespace zarn::varianta {
namespace {

namespace key = platform::key;
using editor::Cell;

constexpr int kListColumns = 7;
constexpr int kListRows = 13;

// Positions without a text number show dashes. Predefined texts are wrapped in markup, which sets
// them apart from the user's own.
std::string ListEntry(ConstMemory image, const PredefinedTexts& predefined, int position) {
  const auto number = PositionToTextNumber(image, position);
  if (!number) return "`f--------`Z";
  const std::string name = editor::FormatNameForDisplay(TextName(image, predefined, *number));
  return IsUserText(*number) ? name : "`h" + name + "`Z";
}

void PickText(const Cell& cell, TextReference reference, const std::function<void()>& onNamed) {
  const Memory image = cell.image;
  const PredefinedTexts& predefined = PredefinedTextsOf(cell.tools.texts);
  // Runs when the list is answered, after PickText has returned. Hence the copies of the image,
  // reference and callback; only `predefined` is held by reference and must still exist then.
  const auto store = [=, &predefined](int position) {
    const auto number = PositionToTextNumber(image, position);
    // A position without a text, or with a blank one, changes nothing and does not count as
    // naming.
    if (!number || support::Trim(TextName(image, predefined, *number)).empty()) return;
    SetTextNumber(image, reference, *number);
    onNamed();
  };
  editor::ChoiceList list{.initial = TextNumberToPosition(image, image.Get(reference.number)),
                          .store = store,
                          .width = kTextLength,
                          .columns = kListColumns};
  // An entry's index must equal its position, because `store` gets that index back. That is why
  // unused positions are listed too, 91 entries in all.
  for (int position = 0; position < kListColumns * kListRows; ++position) {
    list.entries.push_back(ListEntry(image, predefined, position));
  }
  cell.tools.lists.PopupChoiceList(std::move(list));
}

void TypeText(const Cell& cell, TextReference reference, const std::string& name,
              const std::function<void()>& onNamed) {
  const editor::Field field{.width = kTextLength,
                            .characters = editor::CharClass::kName,
                            .extra = cell.tools.texts.Text("Dchr"),
                            .text = name};
  platform::KeyCode code = cell.key;
  // Backspace opens the field just as Enter does.
  if (code == key::kBackspace) code = key::kEnter;
  if (!field.OpensOn(code)) return;
  const auto typed = cell.tools.lineEditor.EditField(cell.sheet, field, code);
  if (!typed) return;
  // A text that cannot be stored brings a message. A blank one leaves the number at 0, and then
  // `onNamed` is not called.
  if (!SetText(cell.image, PredefinedTextsOf(cell.tools.texts), reference, *typed)) {
    cell.tools.messages.Show("Rtextfull");
  } else if (cell.image.Get(reference.number) != 0) {
    onNamed();
  }
}

}  // namespace

const PredefinedTexts& PredefinedTextsOf(const editor::TextFile& texts) {
  return texts.Lines("text");
}

std::string EditChannelText(const Cell& cell, TextReference reference,
                            const std::function<void()>& onNamed) {
  // Read before the key is handled, so the returned text is the name as it was when the call
  // began.
  const std::string name =
      TextName(cell.image, PredefinedTextsOf(cell.tools.texts), cell.image.Get(reference.number));
  // The list is offered only on Enter and only in an image without text tables. Otherwise the key
  // goes to the typing field.
  if (cell.key == key::kEnter && !HasTextTables(cell.image)) {
    PickText(cell, reference, onNamed);
  } else {
    TypeText(cell, reference, name, onNamed);
  }
  return editor::FormatNameForDisplay(name);
}

}  // namespace zarn::varianta
