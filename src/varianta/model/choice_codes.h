// The lists in which this radio has fewer choices, or other codes, than edition B's.
#pragma once

#include "radio/model/choice_code.h"

namespace zarn::varianta {

// When a PMR channel sends its log-in and log-off codes.
constexpr radio::ChoiceCode kLoginPmr{
    .count = 6,
    .choiceOfCode = {0, 4, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5},
    .codeOfChoice = {0x0, 0xC, 0x4, 0x3, 0x1, 0xF}};

// The beep with which a call is announced. Code 4 is not used.
constexpr radio::ChoiceCode kCallBeep{
    .count = 7, .choiceOfCode = {0, 1, 2, 3, 0, 4, 5, 6}, .codeOfChoice = {0, 1, 2, 3, 5, 6, 7}};

}  // namespace zarn::varianta
