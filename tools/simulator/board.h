// The trunking board: behind its access code it sends and takes its memory, two bytes a line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "simulator/frame.h"

namespace zarn::simulator {

class Board {
 public:
  Frames Answer(const Frame& frame);

  std::array<std::uint8_t, 198> memory{};
  std::string accessCode = "70962";
  // Any other reply ends the dialogue; '0' is that of a radio whose board is missing.
  char inquiryReply = '1';
  // The reply to a wrong access code. A board of our own make gives none.
  std::optional<char> refusalReply;

 private:
  enum class State { kIdle, kAwaitingCode, kAwaitingMode, kTakingLines };

  Frames TakeCode(std::string_view code);
  Frames TakeMode(std::string_view mode);
  Frames TakeLine(std::string_view line);

  State state_ = State::kIdle;
  int nextLine_ = 0;
};

}  // namespace zarn::simulator
