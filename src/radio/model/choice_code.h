// Settings whose stored code is not the place of their choice in the list that the user sees.
#pragma once

#include <array>
#include <cstdint>

#include "support/memory.h"

namespace zarn::radio {

struct ChoiceCode {
  int count;
  std::array<std::uint8_t, 16> choiceOfCode;
  std::array<std::uint8_t, 16> codeOfChoice;

  constexpr int Choice(int code) const {
    return choiceOfCode[support::CheckedIndex(code, support::Count(choiceOfCode))];
  }
  constexpr int Code(int choice) const {
    return codeOfChoice[support::Limit(choice, 0, count - 1)];
  }
};

// When a channel sends its log-in and log-off codes.
constexpr ChoiceCode kLoginLmr{.count = 4,
                               .choiceOfCode = {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3},
                               .codeOfChoice = {0x0, 0xC, 0x3, 0xF}};
constexpr ChoiceCode kLoginPmr{.count = 9,
                               .choiceOfCode = {0, 3, 5, 4, 3, 0, 0, 0, 2, 0, 7, 0, 1, 0, 8, 6},
                               .codeOfChoice = {0x0, 0xC, 0x8, 0x4, 0x3, 0x2, 0xF, 0xA, 0xE}};

// What the monitor key does on a channel; its four bits lie scattered over the channel's entry.
constexpr ChoiceCode kMonitorAction{
    .count = 8,
    .choiceOfCode = {0, 1, 2, 5, 0, 0, 3, 6, 0, 0, 0, 0, 0, 0, 4, 7},
    .codeOfChoice = {0, 1, 2, 6, 14, 3, 7, 15}};

// The beep with which a call is announced: silence is the first choice but code 4.
constexpr ChoiceCode kCallBeep{
    .count = 8, .choiceOfCode = {1, 2, 3, 4, 0, 5, 6, 7}, .codeOfChoice = {4, 0, 1, 2, 3, 5, 6, 7}};

// The five beep levels. A byte between two of them counts as the higher.
constexpr std::array<int, 5> kStepValues{16, 32, 64, 128, 255};

constexpr int FindStepIndex(int value) {
  int index = 0;
  while (index < support::Count(kStepValues) - 1 && kStepValues[index] < value) ++index;
  return index;
}

constexpr int GetStepValue(int index) {
  return kStepValues[support::Limit(index, 0, support::Count(kStepValues) - 1)];
}

}  // namespace zarn::radio
