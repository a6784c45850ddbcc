// The control centre: the suite's start menu, which replaces itself with the chosen editor.
#pragma once

#include "platform/pc.h"

namespace zarn::hub {

// "/W1" to "/W3" start the remembered editor behind that stage of the title animation, unless a
// key is pressed first.
int ControlCenterMain(const platform::FullScreenPc& pc, platform::Arguments arguments);

}  // namespace zarn::hub
