// The two menus that only the radio editors have.
#pragma once

#include <functional>
#include <string_view>

#include "editor/editor.h"
#include "screen/tones.h"

namespace zarn::radio {

// Read, write and information. A radio is not written while no channel is in use.
editor::Menu CloneMenu(editor::Editor& editor, editor::Transfer& transfer,
                       std::function<bool()> anyChannelInUse,
                       std::function<editor::Failure()> showInformation,
                       std::string_view hotKeys = "RWI");

// A model is a row of "m_t_md".
struct ModelChoice {
  int width;
  std::function<int()> current;
  // The key of the question to ask before a change to this model; empty for none.
  std::function<std::string_view(int model)> question;
  // Converts the data; a failure leaves them as they were. The menu does the rest.
  std::function<editor::Failure(int model)> change;
  std::string_view makerTones = "900,160";
  screen::ToneUnit toneUnit = screen::ToneUnit::kMilliseconds;
  bool anyKeyBreaksCode = false;  // otherwise only letters and digits count
};

// Typing the maker word while this menu is open opens maker mode.
editor::Menu ModelMenu(editor::Editor& editor, const ModelChoice& choice);

}  // namespace zarn::radio
