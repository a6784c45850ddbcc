// The panel that shows, while the number of DTMF memories is being picked, what the choice costs.
#pragma once

#include "editor/editor.h"
#include "screen/scheduler.h"

namespace zarn::varianta {

screen::Task MaxDataPanelTask(editor::Editor& editor);

}  // namespace zarn::varianta
