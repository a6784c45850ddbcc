// Edition A's menu bar.
#pragma once

#include "editor/editor.h"
#include "varianta/document.h"
#include "varianta/transfer.h"

namespace zarn::varianta {

void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer);

}  // namespace zarn::varianta
