// The trunking-unit editor, XK7710.
#pragma once

#include "platform/pc.h"

namespace zarn::trunk {

int EditorMainEntry(const platform::FullScreenPc& pc, platform::Arguments arguments);

}  // namespace zarn::trunk
