#include "editor/dialogs/menus.h"

#include <algorithm>

#include "editor/dialogs/key_repeat.h"
#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using platform::KeyCode;
using support::Count;

constexpr int kBarWidth = 80;
constexpr int kCaptionWidths[] = {7, 9, 8, 8, 8, 8};
constexpr int kMenuY = 2;

KeyCode AsHotKey(KeyCode code) { return support::UpperChar(platform::AltKeyToChar(code)); }

}  // namespace

Menu FixedMenu(int width, std::string_view captions, std::string_view hotKeys,
               std::vector<Action> actions) {
  const std::string keys = support::PadText(hotKeys, Count(actions));
  std::vector<MenuEntry> entries;
  entries.reserve(actions.size());
  for (int row = 0; row < Count(actions); ++row) {
    entries.push_back({support::ChoiceText(captions, row), keys[row], std::move(actions[row])});
  }
  return {width, [entries] { return entries; }};
}

void Menus::Define(std::string_view hotKeys, std::vector<Menu> menus) {
  hotKeys_ = hotKeys.substr(0, menus.size());
  menus_ = std::move(menus);
  entries_.resize(menus_.size());

  const Slot bar = profile_.slots.menuBar;
  std::vector<int> words;
  int x = 0;
  for (int index = 0; index < Count(menus_); ++index) {
    const int width = kCaptionWidths[support::CheckedIndex(index, Count(kCaptionWidths))];
    items_.Add({{bar.item + index, width, [this](const Cell& cell) { return BarItem(cell); }}});
    words.push_back(bar.item + index);
    DefineMenu(index, x + 1);
    x += width;
  }
  words.push_back(x - kBarWidth);
  sheets_.DefineSheet({.id = bar.sheet,
                       .kind = SheetKind::kMenuBar,
                       .layout = LayoutKind::kBar,
                       .items = std::move(words),
                       .hintPage = profile_.dialogHintPage,
                       .colours = Colours::kMenus,
                       .wraps = true});
}

bool Menus::OpensMenu(KeyCode code) const {
  return platform::AltKeyToChar(code) != code &&
         support::FindCharIndex(hotKeys_, AsHotKey(code)) >= 0;
}

void Menus::DefineMenu(int index, int x) {
  const Slot first = profile_.slots.firstMenu;
  items_.Add({{first.item + index, menus_[index].width,
               [this](const Cell& cell) { return MenuItem(cell); }}});
  const auto takeEntries = [this, index](SheetDescriptor& shape) {
    entries_[index] = menus_[index].entries();
    shape.rows = Count(entries_[index]);
  };
  sheets_.DefineSheet({.id = first.sheet + index,
                       .kind = SheetKind::kBox,
                       .layout = LayoutKind::kMenu,
                       .place = {x, kMenuY},
                       .items = {first.item + index},
                       .hintPage = profile_.dialogHintPage,
                       .colours = Colours::kMenus,
                       .wraps = true,
                       .helpOfParent = true,
                       .adjust = takeEntries,
                       .openingRow = menus_[index].openingRow});
}

void Menus::Open(int index, ControlCommand command, SheetState leftState) {
  sheets_.MoveCursor(control_.MenuBar(), index, 0);
  control_.PostControlCommand(profile_.slots.firstMenu.sheet + index, command, leftState);
}

std::string Menus::BarItem(const Cell& cell) {
  const int index = cell.id - profile_.slots.menuBar.item;
  const bool opensOwn = cell.key == key::kEnter || cell.key == key::kDown;
  const int chosen = opensOwn ? index : support::FindCharIndex(hotKeys_, AsHotKey(cell.key));
  if (chosen >= 0) Open(chosen, ControlCommand::kChild, SheetState::kActive);
  return support::ChoiceText(texts_.Text("m_top"), index);
}

std::string Menus::MenuItem(const Cell& cell) {
  const int index = cell.id - profile_.slots.firstMenu.item;
  const std::vector<MenuEntry>& entries = entries_[index];
  if (cell.key == key::kNone) return entries[cell.row].caption;

  const KeyCode code = AsHotKey(cell.key);
  const auto chosen = code == key::kEnter
                          ? entries.begin() + cell.row
                          : std::ranges::find_if(entries, [&](const MenuEntry& entry) {
                              return code > ' ' && code == entry.hotKey;
                            });
  if (chosen != entries.end()) {
    sheets_.MoveCursor(cell.sheet, 0, static_cast<int>(chosen - entries.begin()));
    control_.SwallowKey();
    const Action action = chosen->action;  // it may open this menu anew
    action();
    return {};
  }
  if (menus_[index].onOtherKey) menus_[index].onOtherKey(code);
  if (const int step = ArrowStep(code).x; step != 0) {
    Open(support::Wrap(index + step, Count(menus_)), ControlCommand::kSibling, SheetState::kClosed);
  }
  return {};
}

}  // namespace zarn::editor
