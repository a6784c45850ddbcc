/*
 * Cuts a command and its payload out of the PC's bytes, and wraps answers for the way back with
 * the two address bytes swapped.
 */
#include "simulator/frame.h"

namespace zarn::simulator {
namespace {

constexpr std::string_view kFromPc = "\xFE\xFE\xEE\xEF";
constexpr std::string_view kToPc = "\xFE\xFE\xEF\xEE";

}  // namespace

std::optional<Frame> DecodeFromPc(std::string_view bytes) {
  const auto start = bytes.find(kFromPc);
  if (start == std::string_view::npos) return std::nullopt;
  bytes.remove_prefix(start + kFromPc.size());
  // The preamble holds no end byte, so there is still one here to remove.
  bytes.remove_suffix(1);
  if (bytes.empty()) return std::nullopt;
  return Frame{static_cast<Command>(bytes.front()), std::string(bytes.substr(1))};
}

std::string EncodeForPc(const Frame& frame) {
  return std::string(kToPc) + static_cast<char>(frame.command) + frame.payload + kFrameEnd;
}

}  // namespace zarn::simulator
