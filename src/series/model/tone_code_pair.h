// What opens the squelch on receive, and what is sent on transmit: two halves of 12 bits.
//
//   00.. tttt tttt   a tone of the list
//   01Id dddd dddd   a digital code, inverted when I is set
//   1... .... ....   neither
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "radio/model/squelch.h"
#include "series/model/memory_map.h"

namespace zarn::series {

// The tone behind the list's last one, whose frequency is a setting of the radio.
constexpr int kUserTone = 51;

// In tenths of a hertz.
std::span<const int> SquelchTones();

// A tone, a code or neither; never both.
struct Squelch {
  std::optional<int> tone;
  std::optional<radio::SquelchCode> code;

  bool IsOff() const { return !tone && !code; }
  bool operator==(const Squelch&) const = default;
};

struct ToneCodePairSeries {
  Squelch rx;
  Squelch tx;

  // The transmit half follows for as long as the two are alike.
  void SetRx(const Squelch& squelch);
};

ToneCodePairSeries ReadToneCodePair(ConstMemory field);
void StoreToneCodePair(Memory field, const ToneCodePairSeries& pair);

// "OFF", "USER", a tone with its point, or a code.
std::optional<Squelch> ParseSquelch(std::string_view text);
// A code changes its polarity; anything else goes round off, the tones and the user tone.
Squelch StepSquelch(Squelch squelch, int step);

}  // namespace zarn::series
