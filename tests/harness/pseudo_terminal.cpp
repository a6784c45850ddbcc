/*
 * Opens a pseudo-terminal pair and plays the user's side of it: bytes go in and out through the
 * master, while a program opens the device by its path. The device's modes are noted at the start,
 * to be compared once a program has used it.
 */
#include "harness/pseudo_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace zarn::harness {

PseudoTerminal::PseudoTerminal()
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  // The path stays empty, which tells the caller that there is no device.
  if (!master_ || unlockpt(master_.Number()) != 0) return;
  path_ = ptsname(master_.Number());
  device_ = platform::Descriptor(open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  tcgetattr(device_.Number(), &firstModes_);
}

std::size_t PseudoTerminal::Send(std::string_view bytes) const {
  // A full buffer or an error gives -1 from write, reported as 0 bytes taken.
  return std::max<ssize_t>(write(master_.Number(), bytes.data(), bytes.size()), 0);
}

std::string PseudoTerminal::Receive(platform::Instant deadline) const {
  if (!platform::WaitUntilReadable(master_.Number(), deadline)) return {};
  return platform::ReadSome(master_.Number()).value_or("");
}

void PseudoTerminal::Resize(support::Size size) const {
  const winsize window{.ws_row = static_cast<unsigned short>(size.height),
                       .ws_col = static_cast<unsigned short>(size.width)};
  // The kernel tells the foreground programs of a changed size by SIGWINCH.
  ioctl(master_.Number(), TIOCSWINSZ, &window);
}

bool PseudoTerminal::HasFirstModes() const {
  termios modes{};
  return tcgetattr(device_.Number(), &modes) == 0 && modes.c_iflag == firstModes_.c_iflag &&
         modes.c_oflag == firstModes_.c_oflag && modes.c_lflag == firstModes_.c_lflag;
}

}  // namespace zarn::harness
