// Radio frequencies: six decimal digits of kilohertz in three bytes, whose top bit is a flag.
//
//   byte 0    byte 1    byte 2
//   F100 10   1   .1    .01 .001  MHz
//
// What lies below a kilohertz is not stored; it follows from the channel steps.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::radio {

// Frequencies and steps count in units of 10 Hz.
constexpr int kKilohertz = 100;
constexpr int kMegahertz = 1000 * kKilohertz;
constexpr int kHighestFrequency = 79999500;
constexpr std::array<int, 3> kChannelSteps{500, 625, 750};

// What must be added to the value's whole kilohertz to reach one of the steps: 0, 25, 50 or 75.
std::optional<int> FrequencyStepOffset(int value, std::span<const int> steps = kChannelSteps);

// The whole kilohertz, whatever the flag; nothing when a digit is above 9.
std::optional<int> ReadFrequencyDigits(support::ConstMemory field);
// Leaves the flag as it is.
void StoreFrequencyDigits(support::Memory field, int value);
bool SameFrequency(support::ConstMemory a, support::ConstMemory b);

// Typed megahertz, limited to the highest frequency; they may lie on no step. Blanks among the
// digits are left out; a text of anything but digits and one point is no frequency.
std::optional<int> ParseFrequency(std::string_view text);
// Typed megahertz read only as far as the text goes on to be a number, to the nearest 10 Hz and
// limited to the highest frequency; a negative number gives 0. A text that begins with no number is
// no frequency: a key typed by mistake must not set one.
std::optional<int> LeadingFrequency(std::string_view text);

// How a typed frequency is read: as ParseFrequency does, or as LeadingFrequency does, with a sign
// in front that blanks may part from the digits.
enum class FrequencyReading { kDigits, kLeadingNumber };

constexpr std::string_view kOffStepMark = "**";

// Nine characters: "155.01250", " 45.00000", or "155.001**" for digits that lie on no step.
std::string FormatFrequency(support::ConstMemory field, std::span<const int> steps = kChannelSteps);

// A signed frequency, such as the intermediate frequency, has its sign in the flag, lies on a
// 25 kHz step and stays below 100 MHz. Its cell shows the sign over the first digit, which is
// always 0, or in front of the six digits.
enum class SignPlace { kOverFirstDigit, kInFront };

// " 45.12500" and "- 1.50000", or in front "- 12.52500", where below 1 MHz no digit stands before
// the point: "-   .50000". Off the step nothing.
std::optional<std::string> FormatSignedFrequency(support::ConstMemory field,
                                                 SignPlace sign = SignPlace::kOverFirstDigit);
// A text that is no number, or lies off the step, changes nothing.
void StoreSignedFrequency(support::Memory field, std::string_view text,
                          FrequencyReading reading = FrequencyReading::kDigits);

}  // namespace zarn::radio
