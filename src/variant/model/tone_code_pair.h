// A channel's squelch tone or digital code for receiving and for transmitting: two halves of
// twelve bits in three bytes.
//
//   byte 0     byte 1     byte 2
//   OCPnnnnn   nnnnOCPn   nnnnnnnn     O off, C digital code, P inverted polarity, n number
//   receive        transmit
//
// Every change keeps one rule: while the halves are alike, transmit follows receive. Two halves
// that end up off are made alike too, transmit taking all the bits of receive.
#pragma once

#include <string>
#include <string_view>

#include "support/memory.h"

namespace zarn::variant {

constexpr int kToneCodePairSize = 3;

enum class Half { kReceive, kTransmit };

struct ToneHalf {
  bool off = false;
  bool digital = false;
  bool inverted = false;
  int number = 0;  // a tone's place in the table, from 1, or the digital code
  bool operator==(const ToneHalf&) const = default;
};

// A half that is off reads as no digital code, whatever its flag.
ToneHalf GetToneCode(support::ConstMemory pair, Half half);
// Two halves that are off are alike, whatever else they hold. A half that is off keeps no digital
// code: its flag is cleared here.
bool ToneCodesDiffer(support::Memory pair);
// " 88.5", "023N ", " <-  " for a transmit half that follows, or blanks: five characters.
std::string ToneHalfText(support::ConstMemory pair, Half half);

// Tone 0 is off.
void SetToneCode(support::Memory pair, Half half, int tone);
// To the next or previous tone, by way of off. A digital code changes its polarity instead.
void StepToneCode(support::Memory pair, Half half, int step);
// "OFF", which sets the off flag and keeps the half's other bits, a tone or a digital code. Any
// other text changes nothing.
void ParseToneCodeText(support::Memory pair, Half half, std::string_view text);

}  // namespace zarn::variant
