/*
 * Turns the key notation of the tests into a list of key presses and modifier changes. ParseKeys
 * walks the text from the front and hands whatever stands in angle brackets to AddNamedKey, which
 * looks it up through NamedKey. What is not known there is typed as plain characters.
 */
#include "harness/key_script.h"

#include <map>
#include <optional>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::harness {
namespace {

namespace key = platform::key;
using platform::KeyPress;
using platform::ShiftFlags;

std::optional<KeyPress> NamedKey(std::string_view name) {
  static const std::map<std::string_view, platform::KeyCode> kNames = {
      {"Enter", key::kEnter},    {"Esc", key::kEscape},  {"BS", key::kBackspace},
      {"Up", key::kUp},          {"Down", key::kDown},   {"Left", key::kLeft},
      {"Right", key::kRight},    {"PgUp", key::kPageUp}, {"PgDn", key::kPageDown},
      {"Home", key::kHome},      {"Ins", key::kInsert},  {"Del", key::kDelete},
      {"F1", key::kF1},          {"F8", key::kF8},       {"F9", key::kF9},
      {"Foreign", key::kForeign}};
  // Four characters long, so the rule for Alt with a single character below would not take it.
  if (name == "A-F4") return KeyPress{key::kAltF4, {.alt = true}};
  if (name.size() == 3 && name.starts_with("A-")) {
    return KeyPress{platform::AltKey(name.back()), {.alt = true}};
  }
  const bool shift = name.starts_with("S-");
  const auto found = kNames.find(name.substr(shift ? 2 : 0));
  if (found == kNames.end()) return std::nullopt;
  return KeyPress{found->second, {.shift = shift}};
}

// Returns false for an unknown name and then leaves the script untouched.
bool AddNamedKey(std::vector<ScriptedKey>& script, std::string_view name) {
  if (name == "+Alt" || name == "-Alt" || name == "+Shift" || name == "-Shift") {
    script.emplace_back(ModifierChange{
        name.ends_with("Alt") ? &ShiftFlags::alt : &ShiftFlags::shift, name.front() == '+'});
    return true;
  }
  const auto parts = support::Split(name, '*');
  const auto press = NamedKey(parts.front());
  if (!press) return false;
  // "Down*5" splits into "Down" and "5". Without a star the last part is the name itself, which is
  // no number, and the key is added once.
  script.insert(script.end(), support::ParseInteger(parts.back()).value_or(1), *press);
  return true;
}

}  // namespace

std::vector<ScriptedKey> ParseKeys(std::string_view keys) {
  std::vector<ScriptedKey> script;
  while (!keys.empty()) {
    const auto end = keys.find('>');
    // "<x>" is no key and comes out as three characters.
    if (keys.front() == '<' && end != keys.npos && AddNamedKey(script, keys.substr(1, end - 1))) {
      keys.remove_prefix(end + 1);
    } else {
      // The cast keeps bytes above 0x7F from turning negative.
      script.emplace_back(KeyPress{static_cast<std::uint8_t>(keys.front())});
      keys.remove_prefix(1);
    }
  }
  return script;
}

}  // namespace zarn::harness
