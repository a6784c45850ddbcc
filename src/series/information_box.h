// The box that tells which radio is on the cable, and what it is fitted with.
#pragma once

#include "editor/editor.h"
#include "series/transfer.h"

namespace zarn::series {

[[nodiscard]] editor::Failure ShowInformation(editor::Editor& editor, Transfer& transfer);

}  // namespace zarn::series
