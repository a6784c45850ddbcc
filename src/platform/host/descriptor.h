// The host's file descriptors: owning one, and reading, writing and waiting without surprises.
#pragma once

#include <poll.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clock.h"

namespace zarn::platform {

class Descriptor {
 public:
  // A negative number is the result of a failed open.
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { Close(); }

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }
  // False when written data may have been lost.
  bool Close();

 private:
  int number_;
};

// Sleeps until one of the descriptors is ready; false when the deadline came first.
bool PollUntil(std::span<pollfd> descriptors, std::optional<Instant> deadline);
bool WaitUntilReadable(int descriptor, std::optional<Instant> deadline);

// The bytes of one read, which are none when it would have to wait. Nothing at all at the end of
// the input and after a failure.
std::optional<std::string> ReadSome(int descriptor);

// Gives up when a non-blocking descriptor takes nothing for the given time. After a failure errno
// tells the cause. May be called from a signal handler.
bool WriteAll(int descriptor, std::string_view bytes, std::optional<Duration> patience = {});

}  // namespace zarn::platform
