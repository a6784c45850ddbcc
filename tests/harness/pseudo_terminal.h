// The far end of a terminal device.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "platform/host/descriptor.h"
#include "support/geometry.h"

namespace zarn::harness {

class PseudoTerminal {
 public:
  PseudoTerminal();

  // The device that a program opens; empty when the host has none to spare.
  const std::string& Path() const { return path_; }
  // The number of bytes that were taken.
  std::size_t Send(std::string_view bytes) const;
  // None when the deadline came first.
  std::string Receive(platform::Instant deadline) const;
  void Resize(support::Size size) const;
  void Close() { master_.Close(); }
  bool HasFirstModes() const;

 private:
  platform::Descriptor master_;
  platform::Descriptor device_;  // kept open, so that the modes outlast a program
  std::string path_;
  termios firstModes_{};
};

}  // namespace zarn::harness
