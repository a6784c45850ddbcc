/*
 * Opens serial ports on terminal devices and hands each out as an object that owns its descriptor.
 * Open checks the number and the device, takes the lock, sets the line and only then builds a
 * HostPort; a failure on the way drops the descriptor. Sending is limited by a fixed patience,
 * receiving by the caller's deadline.
 */
#include "platform/host/host_ports.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/descriptor.h"
#include "platform/host/files.h"
#include "support/arithmetic.h"

namespace zarn::platform {
namespace {

constexpr std::chrono::seconds kSendPatience{5};

struct Choice {
  int value;
  tcflag_t flags;
};

constexpr Choice kSpeeds[] = {{75, B75},       {110, B110},      {150, B150},     {300, B300},
                              {600, B600},     {1200, B1200},    {1800, B1800},   {2400, B2400},
                              {4800, B4800},   {9600, B9600},    {19200, B19200}, {38400, B38400},
                              {57600, B57600}, {115200, B115200}};
constexpr Choice kDataBits[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
// One stop bit is the absence of CSTOPB.
constexpr Choice kStopBits[] = {{1, 0}, {2, CSTOPB}};

// Only exact matches count: 9600 gives B9600, while 14400 gives nothing and ends as kBadSetting.
std::optional<tcflag_t> FlagsFor(std::span<const Choice> choices, int value) {
  for (const Choice& choice : choices) {
    if (choice.value == value) return choice.flags;
  }
  return std::nullopt;
}

tcflag_t ParityFlags(Parity parity) {
  switch (parity) {
    case Parity::kNone: break;
    case Parity::kEven: return PARENB;
    case Parity::kOdd: return PARENB | PARODD;
    // With CMSPAR the parity bit is constant: 1 with PARODD, 0 without.
    case Parity::kMark: return PARENB | CMSPAR | PARODD;
    case Parity::kSpace: return PARENB | CMSPAR;
  }
  return 0;
}

PortError OpenError() {
  if (errno == EACCES || errno == EPERM) return PortError::kAccessDenied;
  return errno == EBUSY ? PortError::kInUse : PortError::kNoSuchPort;
}

PortFailure Configure(int port, const LineSetting& setting, bool pseudoTerminal) {
  const auto speed = FlagsFor(kSpeeds, setting.baud);
  const auto dataBits = FlagsFor(kDataBits, setting.dataBits);
  const auto stopBits = FlagsFor(kStopBits, setting.stopBits);
  if (!speed || !dataBits || !stopBits) return PortError::kBadSetting;

  // Starting from zero leaves echo, line editing, character translation and flow control off, so
  // bytes pass unchanged.
  termios modes{};
  // A pseudo-terminal carries whole bytes and refuses any other frame.
  const tcflag_t frame = pseudoTerminal ? CS8 : *dataBits | ParityFlags(setting.parity);
  // CLOCAL ignores the carrier line; HUPCL drops DTR at the last close.
  modes.c_cflag = CREAD | CLOCAL | HUPCL | frame | *stopBits;
  modes.c_iflag = IGNBRK;
  modes.c_cc[VMIN] = 1;
  cfsetspeed(&modes, *speed);
  if (tcsetattr(port, TCSANOW, &modes) != 0) {
    return errno == EINVAL ? PortError::kBadSetting : PortError::kInputOutput;
  }
  // Input that came in before now was received under the former setting.
  tcflush(port, TCIFLUSH);
  return std::nullopt;
}

class HostPort final : public SerialPort {
 public:
  explicit HostPort(Descriptor port) : port_(std::move(port)) {}
  ~HostPort() override {
    // Runs before port_ is destroyed, so bytes still queued go out first. Exclusive mode belongs
    // to the terminal, not the descriptor, and is lifted separately.
    tcdrain(port_.Number());
    ioctl(port_.Number(), TIOCNXCL);
  }

  PortFailure Send(std::string_view bytes) override {
    if (!WriteAll(port_.Number(), bytes, kSendPatience)) return PortError::kInputOutput;
    return std::nullopt;
  }

  support::Result<std::string, PortError> Receive(Instant deadline) override {
    while (WaitUntilReadable(port_.Number(), deadline)) {
      const std::optional<std::string> bytes = ReadSome(port_.Number());
      if (!bytes) return PortError::kInputOutput;
      // An empty read is no failure; waiting goes on until the deadline, and only then is an empty
      // string returned.
      if (!bytes->empty()) return *bytes;
    }
    return std::string();
  }

  void SetDtr(bool on) override {
    const int line = TIOCM_DTR;
    // These requests touch only the lines named in the mask, so RTS stays as it is.
    ioctl(port_.Number(), on ? TIOCMBIS : TIOCMBIC, &line);
  }

 private:
  Descriptor port_;
};

}  // namespace

support::Result<std::unique_ptr<SerialPort>, PortError> HostPorts::Open(
    int number, const LineSetting& setting) {
  if (number < 1 || number > support::Count(devices_)) return PortError::kNoSuchPort;
  // Ports count from 1: COM1 is devices_[0].
  const std::string& device = devices_[number - 1];
  // Without O_NONBLOCK the open could wait for a carrier. O_CLOEXEC keeps started programs from
  // inheriting the port and its lock.
  Descriptor port(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!port) return OpenError();
  // The host has device files for ports that are not fitted, too; those fail here.
  if (isatty(port.Number()) == 0) return PortError::kNoSuchPort;
  // Comes before Configure, so that a port in use elsewhere keeps its setting.
  if (flock(port.Number(), LOCK_EX | LOCK_NB) != 0) return PortError::kInUse;

  // The configured name may be a link, so the resolved path decides.
  const bool pseudoTerminal = RealHostPath(device).value_or("").starts_with("/dev/pts/");
  if (const PortFailure failure = Configure(port.Number(), setting, pseudoTerminal))
    return *failure;
  // Also keeps out programs that heed no lock. A pseudo-terminal would stay shut if we were killed.
  if (!pseudoTerminal) ioctl(port.Number(), TIOCEXCL);
  return std::unique_ptr<SerialPort>(std::make_unique<HostPort>(std::move(port)));
}

}  // namespace zarn::platform
