#include "transfer/frames.h"

namespace zarn::transfer {

std::optional<std::string> FrameCutter::Cut() {
  buffer_.erase(0, buffer_.find(kFrameStart));
  const auto end = buffer_.find(kFrameEnd);
  if (end == std::string::npos) return std::nullopt;
  std::string frame = buffer_.substr(0, end + 1);
  buffer_.erase(0, end + 1);
  return frame;
}

int MatchEnd(std::string_view frame, std::string_view pattern) {
  const auto start = frame.find(pattern);
  return start == std::string_view::npos ? 0 : static_cast<int>(start + pattern.size());
}

}  // namespace zarn::transfer
