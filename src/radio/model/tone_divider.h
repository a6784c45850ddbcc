// Signalling tones as the dividers of the radio's tone chip hold them. All tones are in hertz.
#pragma once

#include "support/memory.h"

namespace zarn::radio {

// A divider record tunes a decoder: tone = multiplier x clock / (511 - count).
//
//   byte 0      byte 1
//   S multiplier  count      S set: half the clock, for finer steps at low tones
constexpr support::Bit kDividerScaled{.byte = 0, .bit = 7};

// A divider pair is the window in which a tone is accepted. The lower record's scale flag holds
// for both.
constexpr support::Block kLowerDivider{.byte = 0, .size = 2};
constexpr support::Block kUpperDivider{.byte = 2, .size = 2};

// The two kinds of signalling unit run on different clocks. A scaled record knows only one.
enum class Reference { kPrimary, kAlternate };

// The range of five-tone digits, and the wider one of two-tone calls.
constexpr int kLowestFiveTone = 400;
constexpr int kHighestFiveTone = 3000;
constexpr int kLowestTwoTone = 250;
constexpr int kHighestTwoTone = 3300;

constexpr int RoundTone(double tone) { return static_cast<int>(tone + 0.5); }

void ToneToDividerRecord(support::Memory record, double tone, bool scaled = false,
                         Reference reference = Reference::kPrimary);
double DividerRecordToTone(support::ConstMemory record, bool scaled = false,
                           Reference reference = Reference::kPrimary);
// The middle of the pair's window.
double DividerPairToTone(support::ConstMemory pair);

// Stores, unscaled, the whole number within 3 Hz whose record comes nearest, and gives it.
int FindToneDivider(support::Memory record, double tone, Reference reference);
// Stores the record's tone for the other reference, and gives the tone that it then has.
double ConvertToneRecord(support::Memory record, Reference from);
// Stores the nearest tone that survives a conversion to the alternate reference and back.
void FitToneFrequency(support::Memory record, double tone);
// Stores the narrowest window that reaches 2 % to either side of a five-tone digit's tone.
using StoreEdge = void (*)(support::Memory record, double tone);
void FitDecodeWindow(support::Memory pair, int tone, StoreEdge store = FitToneFrequency);

// A tone word of two bytes tunes the encoder. An unset word, all zero, gives the tone 0.
double ToneWordToTone(support::ConstMemory word);
void ToneToToneWord(support::Memory word, double tone);

}  // namespace zarn::radio
