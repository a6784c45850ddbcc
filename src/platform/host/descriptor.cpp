/*
 * Wraps the system calls that wait on, read, write and close descriptors. The waits in both
 * directions end in PollUntil, and WriteAll waits only after a write that would have blocked. A
 * signal restarts a wait or a write, while ReadSome hands back an empty text.
 */
#include "platform/host/descriptor.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/system_clock.h"

namespace zarn::platform {
namespace {

constexpr std::size_t kReadSize = 4096;

bool WaitUntilWritable(int descriptor, std::optional<Duration> patience) {
  pollfd output[] = {{.fd = descriptor, .events = POLLOUT}};
  if (!patience) return PollUntil(output, std::nullopt);
  // Counted anew for each wait, so it limits one pause and not the whole of WriteAll.
  return PollUntil(output, SystemClock().Now() + *patience);
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // The old descriptor passes to the other object, which closes it when it is destroyed.
  std::swap(number_, other.number_);
  return *this;
}

// The number is given up before the call, so a second Close cannot hit a descriptor that has since
// reused it.
bool Descriptor::Close() { return number_ < 0 || close(std::exchange(number_, -1)) == 0; }

bool PollUntil(std::span<pollfd> descriptors, std::optional<Instant> deadline) {
  for (;;) {
    timespec left{};
    // Worked out again after every signal, so that interruptions do not put off the deadline. One
    // already past gives zero, which polls once without sleeping.
    if (deadline) left = ToTimespec(std::max(*deadline - SystemClock().Now(), Duration::zero()));
    const int ready =
        ppoll(descriptors.data(), descriptors.size(), deadline ? &left : nullptr, nullptr);
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

bool WaitUntilReadable(int descriptor, std::optional<Instant> deadline) {
  pollfd input[] = {{.fd = descriptor, .events = POLLIN}};
  return PollUntil(input, deadline);
}

std::optional<std::string> ReadSome(int descriptor) {
  std::string bytes(kReadSize, '\0');
  const ssize_t count = read(descriptor, bytes.data(), bytes.size());
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return "";
  if (count <= 0) return std::nullopt;
  bytes.resize(count);
  return bytes;
}

bool WriteAll(int descriptor, std::string_view bytes, std::optional<Duration> patience) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(count);
    } else if (errno == EAGAIN) {
      if (!WaitUntilWritable(descriptor, patience)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace zarn::platform
