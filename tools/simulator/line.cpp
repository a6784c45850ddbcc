#include "simulator/line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace zarn::simulator {
namespace {

using namespace std::chrono_literals;

// A paced line hands its bytes over as a UART's FIFO would.
constexpr int kFifoBytes = 8;
constexpr int kPieceBytes = 5;
constexpr auto kPieceGap = 300us;

// Empty when nothing is waiting.
std::string ReadWaiting(int descriptor) {
  std::string bytes(4096, '\0');
  bytes.resize(std::max<ssize_t>(read(descriptor, bytes.data(), bytes.size()), 0));
  return bytes;
}

timespec ToTimespec(std::chrono::nanoseconds duration) {
  return {.tv_sec = duration / 1s, .tv_nsec = (duration % 1s).count()};
}

}  // namespace

Line::Line(Bench bench) : cable_(std::move(bench)) {
  if (OpenTerminal()) thread_ = std::thread(&Line::Serve, this);
}

Line::~Line() {
  if (thread_.joinable()) {
    stopping_ = true;
    eventfd_write(stop_, 1);
    thread_.join();
  }
  for (const int descriptor : {master_, slave_, closings_, stop_}) {
    if (descriptor >= 0) close(descriptor);
  }
}

Bench Line::Inspect() const {
  const std::lock_guard lock(mutex_);
  return cable_.Current();
}

void Line::Change(const std::function<void(Bench&)>& change) {
  const std::lock_guard lock(mutex_);
  change(cable_.Change());
}

bool Line::OpenTerminal() {
  constexpr int kFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  master_ = posix_openpt(kFlags);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return false;
  const std::string path = ptsname(master_);
  slave_ = open(path.c_str(), kFlags);
  stop_ = eventfd(0, EFD_CLOEXEC);
  termios mode{};
  if (slave_ < 0 || stop_ < 0 || tcgetattr(slave_, &mode) != 0) return false;
  cfmakeraw(&mode);
  if (tcsetattr(slave_, TCSANOW, &mode) != 0) return false;

  // Without this watch the line still works, but talks on after an abandoned read.
  closings_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(closings_, path.c_str(), IN_CLOSE);
  devicePath_ = path;
  return true;
}

void Line::Serve() {
  while (!stopping_) {
    {
      const std::lock_guard lock(mutex_);
      Receive();
      Send();
      if (cable_.Vanished()) {
        close(std::exchange(master_, -1));
        return;
      }
    }
    Wait();
  }
}

void Line::NoticeHangUp() {
  if (ReadWaiting(closings_).empty()) return;
  cable_.HangUp();
  frame_.clear();
  piece_.clear();
  // A real port forgets its exclusive use with the last close, even that of a killed program.
  ioctl(slave_, TIOCNXCL);
}

// The bytes are taken first: a close that came before them must not be noticed after them, or it
// would wipe out their answer.
void Line::Receive() {
  const std::string bytes = ReadWaiting(master_);
  NoticeHangUp();
  if (piece_.empty()) due_ = Clock::now();
  cable_.FromPc(bytes);
}

// One piece for each pass, so that an endless answer cannot keep the line from listening.
void Line::Send() {
  if (!piece_.empty() && due_ <= Clock::now()) {
    piece_.erase(0, std::max<ssize_t>(write(master_, piece_.data(), piece_.size()), 0));
  }
  if (piece_.empty()) TakeNextPiece();
}

// Each piece is timed from the one before it and not from the present, so that delays of the host
// do not add up.
void Line::TakeNextPiece() {
  if (frame_.empty()) frame_ = cable_.ToPc().value_or("");
  if (frame_.empty()) return;
  const Bench& bench = cable_.Current();
  std::size_t size = frame_.size();
  if (bench.paced) size = kFifoBytes;
  if (bench.faults.inPieces) size = kPieceBytes;
  piece_ = frame_.substr(0, size);
  frame_.erase(0, size);
  if (bench.paced) {
    due_ += support::Count(piece_) * kByteTime;
  } else if (bench.faults.inPieces) {
    due_ = Clock::now() + kPieceGap;
  }
}

void Line::Wait() const {
  const auto left = due_ - Clock::now();
  const bool early = !piece_.empty() && left > 0ns;
  const bool sending = !piece_.empty() && !early;
  std::array<pollfd, 3> events{{
      {.fd = master_, .events = static_cast<short>(sending ? POLLIN | POLLOUT : POLLIN)},
      {.fd = closings_, .events = POLLIN},
      {.fd = stop_, .events = POLLIN},
  }};
  const timespec timeout = ToTimespec(left);
  ppoll(events.data(), events.size(), early ? &timeout : nullptr, nullptr);
}

}  // namespace zarn::simulator
