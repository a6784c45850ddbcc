// The series editor's menu bar.
#pragma once

#include "editor/editor.h"
#include "series/document.h"
#include "series/transfer.h"

namespace zarn::series {

void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer);

}  // namespace zarn::series
