// The clone transfer program: one job with the radio, and its outcome left in the exchange file.
#pragma once

#include <string_view>

#include "platform/pc.h"
#include "transfer/dialogue.h"

namespace zarn::clone {

struct Release {
  std::string_view version;
  std::string_view revision;
  transfer::TimerRule timerRule;
};

constexpr Release kVer18A{"1.8A", "1.18A", transfer::TimerRule::kAfterStep};
constexpr Release kVer18{"1.8", "1.18", transfer::TimerRule::kBeforeStep};

// Gives the exit status.
int CloneTransferMain(const platform::TransferPc& pc, platform::Arguments arguments,
                      const Release& release);

}  // namespace zarn::clone
