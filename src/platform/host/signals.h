// The host's signals.
#pragma once

#include <initializer_list>

namespace zarn::platform {

// A signal that is being ignored, as under nohup, stays so.
void CatchSignal(int signal, void (*handler)(int));
// Unlike ignoring them, this is not handed down to the programs that are started.
void DisregardSignals(std::initializer_list<int> signals);
// For a handler: lets its signal end or stop the program after all. Returns after a stop.
void ActByDefault(int signal);

}  // namespace zarn::platform
