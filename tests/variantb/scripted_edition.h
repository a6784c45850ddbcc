// Edition B on a ScriptedPc, opened with the settings of an earlier run that ended in this model.
#pragma once

#include "harness/scripted_editor.h"
#include "initial_files.h"
#include "variantb/program.h"

namespace zarn::variantb {

class ScriptedEdition : public harness::ScriptedEditor {
 public:
  explicit ScriptedEdition(Model model, std::vector<std::string> arguments = {})
      : ScriptedEditor(
            {"XK5530B.OVL", "XK5530B0.INI", "XK5530B1.INI", "XK5530B2.INI", "XK5530B3.INI"}) {
    Config().makerWord = "RUNDKAM";
    if (model != kLmrSimple) {
      Open<variantb::Program>();
      Type(support::Format("<A-m><Down*%d><Enter>y<A-F4>y", model.Index()));
    }
    Open<variantb::Program>(std::move(arguments));
  }
};

}  // namespace zarn::variantb
