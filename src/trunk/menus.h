// The trunking-unit editor's menu bar.
#pragma once

#include "editor/editor.h"

namespace zarn::trunk {

void DefineMenus(editor::Editor& editor, editor::Transfer& transfer);

}  // namespace zarn::trunk
