#include "editor/dialogs/questions.h"

#include "screen/markup.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

constexpr int kPromptLines = 3;
constexpr int kYesColumn = 1;

}  // namespace

Questions::Questions(const EditorProfile& profile, const TextFile& texts, ItemTable& items,
                     Sheets& sheets, Control& control)
    : slot_(profile.slots.question),
      hintPage_(profile.dialogHintPage),
      texts_(texts),
      sheets_(sheets),
      control_(control) {
  const auto button = [this](const char* caption, bool yes) {
    return [=, this](const Cell& cell) {
      HandleKey(cell.key, yes);
      return caption;
    };
  };
  items.Add(
      {{slot_.item, 5, button(" `eY`Zes", true)}, {slot_.item + 1, 4, button(" `eN`Zo", false)}});
}

void Questions::ConfirmThen(std::string_view promptKey, Action onYes, Action onNo) {
  Ask(texts_.Lines(promptKey), std::move(onYes), std::move(onNo));
}

void Questions::ConfirmAbout(std::string_view promptKey, std::string_view subject, Action onYes) {
  std::vector<std::string> prompt = texts_.Lines(promptKey);
  for (std::string& line : prompt) line = support::Format(line, screen::EscapeMarkup(subject));
  Ask(std::move(prompt), std::move(onYes), nullptr);
}

void Questions::Ask(std::vector<std::string> prompt, Action onYes, Action onNo) {
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
  prompt.resize(kPromptLines);
  sheets_.DefineSheet({.id = slot_.sheet,
                       .kind = SheetKind::kBox,
                       .layout = LayoutKind::kCentredBox,
                       .place = {10, 11},
                       .headerLines = kPromptLines,
                       .items = {-12, slot_.item, -2, slot_.item + 1, -13},
                       .hintPage = hintPage_,
                       .wraps = true,
                       .firstColumn = kYesColumn,
                       .titleLines = std::move(prompt)});
  control_.PostControlCommand(slot_.sheet, ControlCommand::kChild, SheetState::kActive);
}

void Questions::ConfirmIf(bool condition, std::string_view promptKey, Action onYes, Action onNo) {
  if (condition) {
    ConfirmThen(promptKey, std::move(onYes), std::move(onNo));
  } else {
    onYes();
  }
}

void Questions::HandleKey(platform::KeyCode code, bool onYesButton) {
  code = support::UpperChar(code);
  if (code != 'Y' && code != 'N' && code != platform::key::kEnter) return;
  const bool yes = code == platform::key::kEnter ? onYesButton : code == 'Y';
  const Action action = std::move(yes ? onYes_ : onNo_);
  control_.CloseCurrent();
  if (action) action();
}

}  // namespace zarn::editor
