/*
 * Installs signal handlers, and lets a handler fall back on the default action.
 */
#include "platform/host/signals.h"

#include <csignal>

namespace zarn::platform {
namespace {

using Action = struct sigaction;

}  // namespace

void CatchSignal(int signal, void (*handler)(int)) {
  Action action{};
  if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
  action = {};
  action.sa_handler = handler;
  // SA_RESTART resumes many interrupted system calls instead of failing them with EINTR.
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigaction(signal, &action, nullptr);
}

void DisregardSignals(std::initializer_list<int> signals) {
  for (const int signal : signals) CatchSignal(signal, [](int) {});
}

void ActByDefault(int signal) {
  Action byDefault{};
  byDefault.sa_handler = SIG_DFL;
  Action caught{};
  sigaction(signal, &byDefault, &caught);

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, signal);
  // A signal is normally blocked while its handler runs; without this, raise would leave it
  // pending.
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
  std::raise(signal);
  sigaction(signal, &caught, nullptr);
}

}  // namespace zarn::platform
