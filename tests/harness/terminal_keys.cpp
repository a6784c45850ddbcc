/*
 * Turns scripted keys into the escape sequences and characters that a terminal would send.
 * TerminalBytes walks through the parsed script and keeps the modifiers held down so far; BytesOf
 * encodes each key press with these and its own modifiers.
 */
#include "harness/terminal_keys.h"

#include <map>

#include "harness/key_script.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::harness {
namespace {

namespace key = platform::key;
using platform::KeyPress;
using platform::ShiftFlags;
using support::Format;

constexpr int kLeftShift = 57441;
constexpr int kLeftAlt = 57443;

struct Sequence {
  int number;
  char final;
};

// The protocol counts from 1: no modifier is 1, Shift 2, Alt 3, both 4.
int Modifiers(ShiftFlags flags) { return 1 + (flags.shift ? 1 : 0) + (flags.alt ? 2 : 0); }

std::string BytesOf(const KeyPress& press) {
  static const std::map<platform::KeyCode, Sequence> kSequences = {
      {key::kUp, {1, 'A'}},     {key::kDown, {1, 'B'}},   {key::kRight, {1, 'C'}},
      {key::kLeft, {1, 'D'}},   {key::kHome, {1, 'H'}},   {key::kInsert, {2, '~'}},
      {key::kDelete, {3, '~'}}, {key::kPageUp, {5, '~'}}, {key::kPageDown, {6, '~'}},
      {key::kF1, {11, '~'}},    {key::kF8, {19, '~'}},    {key::kF9, {20, '~'}},
      {key::kAltF4, {1, 'S'}},  {key::kEscape, {27, 'u'}}};
  const int modifiers = Modifiers(press.flags);
  if (const auto found = kSequences.find(press.code); found != kSequences.end()) {
    // A number of 1 is left out unless a modifier follows it: Up is ESC [ A, with Shift ESC [ 1 ;
    // 2 A, while Page Down is ESC [ 6 ~.
    const auto [number, final] = found->second;
    if (modifiers > 1) return Format("\033[%d;%d", number, modifiers) + final;
    return (number == 1 ? "\033[" : Format("\033[%d", number)) + final;
  }
  const std::string character(1, static_cast<char>(platform::AltKeyToChar(press.code)));
  // A code that AltKeyToChar turns into another character is an Alt key, sent as ESC and that
  // character in lower case.
  if (character[0] != static_cast<char>(press.code)) return '\033' + support::LowerText(character);
  return modifiers > 1 ? Format("\033[%d;%du", press.code, modifiers) : character;
}

}  // namespace

std::string TerminalBytes(std::string_view keys) {
  std::string bytes;
  ShiftFlags held;
  for (const ScriptedKey& scripted : ParseKeys(keys)) {
    if (const auto* change = std::get_if<ModifierChange>(&scripted)) {
      // The change is applied before the modifiers are computed, so pressing Shift reports 2 and
      // releasing it reports 1. The last number tells a press (1) from a release (3).
      held.*change->modifier = change->down;
      bytes +=
          Format("\033[%d;%d:%du", change->modifier == &ShiftFlags::alt ? kLeftAlt : kLeftShift,
                 Modifiers(held), change->down ? 1 : 3);
    } else {
      KeyPress press = std::get<KeyPress>(scripted);
      press.flags.shift |= held.shift;
      press.flags.alt |= held.alt;
      bytes += BytesOf(press);
    }
  }
  return bytes;
}

}  // namespace zarn::harness
