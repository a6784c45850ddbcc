#include "harness/scripted_console.h"

#include <map>
#include <utility>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::harness {
namespace {

namespace key = platform::key;
using platform::KeyPress;
using platform::ShiftFlags;

std::optional<KeyPress> NamedKey(std::string_view name) {
  static const std::map<std::string_view, platform::KeyCode> kNames = {
      {"Enter", key::kEnter}, {"Esc", key::kEscape},  {"BS", key::kBackspace},
      {"Up", key::kUp},       {"Down", key::kDown},   {"Left", key::kLeft},
      {"Right", key::kRight}, {"PgUp", key::kPageUp}, {"PgDn", key::kPageDown},
      {"Home", key::kHome},   {"Ins", key::kInsert},  {"Del", key::kDelete},
      {"F1", key::kF1},       {"F8", key::kF8},       {"F9", key::kF9}};
  if (name == "A-F4") return KeyPress{key::kAltF4, {.alt = true}};
  if (name.size() == 3 && name.starts_with("A-")) {
    return KeyPress{platform::AltKey(name.back()), {.alt = true}};
  }
  const bool shift = name.starts_with("S-");
  const auto found = kNames.find(name.substr(shift ? 2 : 0));
  if (found == kNames.end()) return std::nullopt;
  return KeyPress{found->second, {.shift = shift}};
}

char PlainCharacter(std::uint8_t c) {
  if (c == 0xB3 || c == 0xBA) return '|';
  if (c == 0xC4 || c == 0xCD) return '-';
  if (c == 0xB0) return ':';
  if (c == 0xDB) return '#';
  return c < ' ' || c > '~' ? '+' : static_cast<char>(c);
}

}  // namespace

void ScriptedConsole::Script(std::string_view keys) {
  while (!keys.empty()) {
    const auto end = keys.find('>');
    if (keys.front() == '<' && end != keys.npos && ScriptNamedKey(keys.substr(1, end - 1))) {
      keys.remove_prefix(end + 1);
    } else {
      script_.emplace_back(KeyPress{static_cast<std::uint8_t>(keys.front())});
      keys.remove_prefix(1);
    }
  }
}

bool ScriptedConsole::ScriptNamedKey(std::string_view name) {
  if (name == "+Alt" || name == "-Alt" || name == "+Shift" || name == "-Shift") {
    script_.emplace_back(ModifierChange{
        name.ends_with("Alt") ? &ShiftFlags::alt : &ShiftFlags::shift, name.front() == '+'});
    return true;
  }
  const auto parts = support::Split(name, '*');
  const auto press = NamedKey(parts.front());
  if (!press) return false;
  script_.insert(script_.end(), support::ParseInteger(parts.back()).value_or(1), *press);
  return true;
}

std::string ScriptedConsole::Row(int y) const {
  std::string row;
  for (int x = 0; x < shownSize_.width; ++x) row += static_cast<char>(At({x, y}).character);
  return row;
}

platform::ScreenCell ScriptedConsole::At(support::Point place) const {
  return shown_.at(place.y * shownSize_.width + place.x);
}

std::string ScriptedConsole::Picture() const {
  std::string picture;
  for (int y = 0; y < shownSize_.height; ++y) {
    for (const char c : Row(y)) picture += PlainCharacter(c);
    picture += '\n';
  }
  return picture;
}

void ScriptedConsole::Show(support::Size size, std::span<const platform::ScreenCell> cells,
                           platform::Cursor cursor) {
  shownSize_ = size;
  shown_.assign(cells.begin(), cells.end());
  cursor_ = cursor;
  ++refreshes_;
}

std::optional<KeyPress> ScriptedConsole::TakeKey() { return std::exchange(waiting_, std::nullopt); }

void ScriptedConsole::WaitForInput(std::optional<platform::Instant> deadline) {
  while (!waiting_) {
    if (script_.empty()) {
      onScriptEnd();
    } else if (auto* left = std::get_if<platform::Duration>(&script_.front())) {
      if (Pause(*left, deadline)) return;
    } else if (const auto* change = std::get_if<ModifierChange>(&script_.front())) {
      held_.*change->modifier = change->down;
      script_.pop_front();
      return;
    } else {
      waiting_ = std::get<KeyPress>(script_.front());
      script_.pop_front();
    }
  }
}

bool ScriptedConsole::Pause(platform::Duration& left, std::optional<platform::Instant> deadline) {
  const platform::Instant end = clock_.Now() + left;
  const bool woken = deadline && *deadline <= end;
  clock_.SleepUntil(woken ? *deadline : end);
  left = end - clock_.Now();
  if (!woken) script_.pop_front();
  return woken;
}

void ScriptedConsole::DiscardTypeAhead() {
  waiting_.reset();
  held_ = {};
  script_.clear();
}

}  // namespace zarn::harness
