// The control centre's state and HUBT4350.ENV, the file that remembers the last choice.
#pragma once

#include <array>

#include "hub/editors.h"
#include "platform/drives.h"

namespace zarn::hub {

// The file holds the fields in this order, each as a 16-bit word with its low byte first.
struct ControlCenterSettings {
  int selected = 0;         // the place in kEditors
  bool normalMode = true;   // otherwise the editor is started in maker mode
  bool interactive = true;  // nothing is going to start by itself
  bool autoLaunch = false;  // the moment to start by itself has come
  std::array<bool, kEditorCount> present{};
  bool mustRewrite = false;
};

// Only the selection comes from the file. A file that gives none is to be rewritten.
ControlCenterSettings ReadCenterSettings(platform::Drives& drives);
void WriteCenterSettings(platform::Drives& drives, const ControlCenterSettings& settings);

}  // namespace zarn::hub
