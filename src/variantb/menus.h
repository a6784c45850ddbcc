// Edition B's menu bar.
#pragma once

#include "editor/editor.h"
#include "variantb/document.h"
#include "variantb/transfer.h"

namespace zarn::variantb {

void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer);

}  // namespace zarn::variantb
