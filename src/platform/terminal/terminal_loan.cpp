#include "platform/terminal/terminal_loan.h"

#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/host/signals.h"

namespace zarn::platform {
namespace {

constexpr support::Size kUsualSize{80, 25};
constexpr std::size_t kSignalStackBytes = std::size_t{64} << 10;
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGXCPU, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGSEGV, SIGTRAP};

// What the signal handlers need. Everything that touches it may run in one.
struct Loan {
  Dialect dialect;
  SignalKeys signalKeys = SignalKeys::kOn;
  termios found{};
  std::atomic<bool> hasKeyboard = false;
  std::atomic<bool> hasScreen = false;
  std::atomic<int> disturbance = -1;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
Loan loan;
std::array<char, kSignalStackBytes> signalStack;  // the crash may be that of a full stack
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void SetKeyboardModes() {
  termios modes = loan.found;
  modes.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON);
  modes.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
  if (loan.signalKeys == SignalKeys::kOff) modes.c_lflag &= ~ISIG;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void BorrowKeyboard() {
  if (loan.hasKeyboard) return;
  // In the background this stops us, before the modes of another program are taken for the user's.
  tcdrain(STDIN_FILENO);
  if (tcgetattr(STDIN_FILENO, &loan.found) != 0) return;
  loan.hasKeyboard = true;
  SetKeyboardModes();
}

void BorrowScreen() {
  if (!loan.hasScreen.exchange(true)) WriteAll(STDOUT_FILENO, loan.dialect.enter);
}

void ReturnAll() {
  if (loan.hasScreen) WriteAll(STDOUT_FILENO, loan.dialect.leave);
  loan.hasScreen = false;
  if (loan.hasKeyboard) tcsetattr(STDIN_FILENO, TCSANOW, &loan.found);
  loan.hasKeyboard = false;
}

void OnEndingSignal(int signal) {
  std::signal(SIGTTOU, SIG_IGN);  // or a program in the background would stop instead
  ReturnAll();
  if (signal == SIGABRT) std::fflush(stderr);
  ActByDefault(signal);
}

[[noreturn]] void OnNoMemory() {
  ReturnAll();
  WriteAll(STDOUT_FILENO, "*Error: cannot allocate memory.\n");
  std::_Exit(EXIT_FAILURE);
}

void OnDisturbance(int signal) {
  const int error = errno;
  // After a stop that could not be caught, the shell has put its own modes back.
  if (signal == SIGCONT && loan.hasKeyboard) SetKeyboardModes();
  eventfd_write(loan.disturbance, 1);
  errno = error;
}

void OnSuspend(int signal) {
  const int error = errno;
  const bool hadKeyboard = loan.hasKeyboard;
  const bool hadScreen = loan.hasScreen;
  ReturnAll();
  ActByDefault(signal);
  if (hadKeyboard) BorrowKeyboard();
  if (hadScreen) BorrowScreen();
  OnDisturbance(signal);
  errno = error;
}

// One that is there already, such as a sanitizer's, serves as well.
void ProvideSignalStack() {
  stack_t stack{};
  if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {.ss_sp = signalStack.data(), .ss_size = signalStack.size()};
  sigaltstack(&stack, nullptr);
}

}  // namespace

TerminalLoan::TerminalLoan(const Dialect& dialect, SignalKeys signalKeys)
    : disturbance_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  loan.dialect = dialect;
  loan.signalKeys = signalKeys;
  loan.disturbance = disturbance_.Number();
  ProvideSignalStack();
  for (const int signal : kEndingSignals) CatchSignal(signal, OnEndingSignal);
  // The reason for an abort is held back, or it would vanish with the alternate screen.
  std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
  std::set_new_handler(OnNoMemory);
  CatchSignal(SIGTSTP, OnSuspend);
  CatchSignal(SIGCONT, OnDisturbance);
  CatchSignal(SIGWINCH, OnDisturbance);
  // While the terminal is given back, as it is to the shell, these keys are signals again.
  if (signalKeys == SignalKeys::kOff) DisregardSignals({SIGINT, SIGQUIT});
}

TerminalLoan::~TerminalLoan() {
  ReturnAll();
  loan.disturbance = -1;
}

void TerminalLoan::TakeKeyboard() { BorrowKeyboard(); }

void TerminalLoan::TakeScreen() {
  BorrowKeyboard();
  BorrowScreen();
}

bool TerminalLoan::HasScreen() const { return loan.hasScreen; }

void TerminalLoan::GiveBack() { ReturnAll(); }

bool TerminalLoan::WasDisturbed() {
  eventfd_t count = 0;
  return eventfd_read(disturbance_.Number(), &count) == 0;
}

support::Size TerminalSize() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  return size.ws_col > 0 && size.ws_row > 0 ? support::Size{size.ws_col, size.ws_row} : kUsualSize;
}

}  // namespace zarn::platform
