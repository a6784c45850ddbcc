// A radio and a board as a customer might bring them in: the contents of the editor's initial file,
// with a few channels and dial codes on top.
//
//   Line line(*SampleBench("RPT4350", ZARN_BIN_DIR, "pmr,large"));
#pragma once

#include <string>
#include <string_view>

#include "simulator/cable.h"
#include "support/result.h"

namespace zarn::simulator {

// Hexadecimal digits of kilohertz, as the radios store them.
struct SampleChannel {
  std::string_view receive;
  std::string_view transmit;
  std::string_view name;  // left out in a model that has no room for names
};

constexpr SampleChannel kSampleChannels[] = {
    {"155010", "155010", "DISPATCH"},
    {"155475", "155475", "YARD"},
    {"158730", "153860", "REPEATER"},
    {"159150", "159150", "SERVICE"},
};
constexpr std::string_view kSampleComment = "Simulated radio";
constexpr std::string_view kSampleDialCodes[] = {"5550142", "5550177"};

// What goes with the program of that name, unpaced; or a sentence on why there is nothing. The
// initial files lie in the directory. The model is any of "lmr" or "pmr", "small" or "large" and
// "text", between commas; what it leaves open is as in the smallest LMR model with channel names.
support::Result<Bench, std::string> SampleBench(std::string_view program,
                                                const std::string& directory,
                                                std::string_view model = {});

// Gives each block of edition A's extended text area its version and its checksum.
void SealExtendedText(support::Memory image);

}  // namespace zarn::simulator
