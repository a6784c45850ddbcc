// Frames on the cloning line: each runs from an FE to the next FD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarn::transfer {

constexpr char kFrameStart = '\xFE';
constexpr char kFrameEnd = '\xFD';

// Makes frames of bytes that arrive in pieces of any size. What lies between frames is dropped.
class FrameCutter {
 public:
  void Append(std::string_view bytes) { buffer_ += bytes; }
  // Nothing while no frame is complete.
  std::optional<std::string> Cut();

 private:
  std::string buffer_;
};

// The length of the frame up to the end of the pattern's first occurrence; 0 when there is none.
int MatchEnd(std::string_view frame, std::string_view pattern);

}  // namespace zarn::transfer
