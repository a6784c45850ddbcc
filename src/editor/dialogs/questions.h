// The yes/no box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/items/item_table.h"
#include "editor/profile.h"
#include "editor/sheets/control.h"

namespace zarn::editor {

using Action = std::function<void()>;

class Questions {
 public:
  Questions(const EditorProfile& profile, const TextFile& texts, ItemTable& items, Sheets& sheets,
            Control& control);

  // The box has closed when the action runs. Esc closes it with neither action.
  void ConfirmThen(std::string_view promptKey, Action onYes, Action onNo = nullptr);
  // The prompt's lines are formats that show the subject, such as the name of a file.
  void ConfirmAbout(std::string_view promptKey, std::string_view subject, Action onYes);
  // Without the condition, the action runs at once.
  void ConfirmIf(bool condition, std::string_view promptKey, Action onYes, Action onNo = nullptr);
  bool Asking() const { return control_.Current().defined.id == slot_.sheet; }

 private:
  void Ask(std::vector<std::string> prompt, Action onYes, Action onNo);
  void HandleKey(platform::KeyCode code, bool onYesButton);

  Slot slot_;
  int hintPage_;
  const TextFile& texts_;
  Sheets& sheets_;
  Control& control_;
  Action onYes_;
  Action onNo_;
};

}  // namespace zarn::editor
