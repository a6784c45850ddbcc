// What the characters and the control sequences that a terminal sends mean on a PC keyboard.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/key.h"

namespace zarn::platform {

// A key, or the modifiers that are down from now on.
using InputEvent = std::variant<KeyPress, ShiftFlags>;

// These give nothing for what the PC has no key for, and for the release of a key. A character
// that the code page lacks is key::kForeign.
std::optional<InputEvent> CharacterEvent(char32_t codePoint, ShiftFlags flags = {});
// ESC [ or ESC O, the parameters, and the final character.
std::optional<InputEvent> SequenceEvent(std::string_view parameters, char final);
// The Linux console's ESC [ [ and a letter.
std::optional<InputEvent> ConsoleFunctionKeyEvent(char letter);
// ESC O and a letter, from a numeric keypad that was left in application mode, or from rxvt's
// arrows with Ctrl.
std::optional<InputEvent> SingleShiftEvent(char letter);
// The key with Alt held as well; nothing for an event that is no key.
std::optional<InputEvent> WithAlt(const InputEvent& event);

}  // namespace zarn::platform
