// Leaving the editor for the command shell, and coming back.
#pragma once

#include "editor/dialogs/messages.h"
#include "editor/environment.h"

namespace zarn::editor {

// Gives the profile's changed colour its value, or the standard one back.
void SetPalette(const Environment& environment, bool changed);

void RunDosShell(Environment& environment, Messages& messages,
                 const platform::DirRecord& directory);

}  // namespace zarn::editor
