// Frames on the cloning line, as the radio and the board see them:
//
//   FE ... FE  to  from  command  payload ...  FD
//
// Nothing here is shared with the transfer programs, so that a mistake cannot agree with itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::simulator {

constexpr char kFrameEnd = '\xFD';

enum class Command : char {
  kIdentify = '\xE0',
  kIdentity = '\xE1',
  kRead = '\xE2',
  kWrite = '\xE3',
  kBlock = '\xE4',
  kEnd = '\xE5',
  kBoard = '\xE8',
};

struct Frame {
  Command command;
  std::string payload;
};

using Frames = std::vector<Frame>;

// The bytes end with kFrameEnd. Nothing unless they hold a frame from the PC to the radio.
std::optional<Frame> DecodeFromPc(std::string_view bytes);
std::string EncodeForPc(const Frame& frame);

}  // namespace zarn::simulator
