// The framework is tested through the smallest of the editors.
#pragma once

#include <gmock/gmock.h>

#include "harness/scripted_editor.h"
#include "trunk/program.h"

namespace zarn::editor {

class FrameworkTest : public testing::Test {
 protected:
  void Open(std::vector<std::string> arguments = {}) {
    pc_.Open<trunk::Program>(std::move(arguments));
  }
  // A board file whose first dial code is 407.
  std::string BoardFile() const {
    constexpr int kLineLength = 6;
    return pc_.ProgramDir().Read("XK7710.INI").replace(45 * kLineLength, 4, "F407");
  }
  SheetId CurrentId() const { return pc_.Current().defined.id; }

  harness::ScriptedEditor pc_{{"XK7710.OVL", "XK7710.INI"}};
};

}  // namespace zarn::editor
