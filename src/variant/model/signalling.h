// The five-tone settings that both editions store alike.
#pragma once

#include <array>

#include "radio/model/choice_code.h"
#include "support/memory.h"

namespace zarn::variant {

// A channel's tone format: nine standard ones, then the user's own tones as code 15. The codes
// between them stand for nothing and give choices beyond the list.
constexpr radio::ChoiceCode kToneFormat{
    .count = 10,
    .choiceOfCode = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 10, 10, 10, 9},
    .codeOfChoice = {0, 1, 2, 3, 4, 5, 6, 7, 8, 15}};

// Where a channel sends its own ID, in two bits: the low one says whether, the high one where.
constexpr radio::ChoiceCode kIdPosition{
    .count = 3, .choiceOfCode = {0, 1, 0, 2}, .codeOfChoice = {0, 1, 3}};

// A byte that names a TX code, counted from 1, or none as 0; its top bit is a flag of its own.
constexpr support::Bits kCodeNumber{.byte = 0, .low = 0, .width = 7};
constexpr support::Bit kCodeLongTone{.byte = 0, .bit = 7};

// How a call is answered: one of three fixed ways, or with the TX code of that number.
constexpr std::array<int, 3> kAnswerLevels{0x00, 0x80, 0xFF};
constexpr int kAnswerWithCode = support::Count(kAnswerLevels);

constexpr int AnswerChoice(int byte, int txCodes) {
  for (int choice = 0; choice < kAnswerWithCode; ++choice) {
    if (byte == kAnswerLevels[choice]) return choice;
  }
  return byte <= txCodes ? kAnswerWithCode : 0;
}

// A DTMF memory: up to 24 digits and their number.
namespace dtmf {
constexpr int kSize = 13;
constexpr int kLongest = 24;
constexpr support::Block kDigits{.byte = 0, .size = 12};
constexpr support::Byte kCount{12};
}  // namespace dtmf

}  // namespace zarn::variant
