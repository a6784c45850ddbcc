// The two ways in which nearly every item edits: choosing from a list, and typing into a field.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/items/item.h"
#include "editor/items/line_editor.h"

namespace zarn::editor {

// A number, wherever and however it is stored. A pop-up list keeps `set` until it closes, so that
// must hold its memory by value.
struct Value {
  std::function<int()> get;
  std::function<void(int)> set;
};

Value ValueAt(support::Memory memory, support::Bits field);

// 1 for Space, -1 for Backspace and 0 for any other key.
int StepOf(platform::KeyCode code);

// Space and Backspace step round through 0..count-1, and Enter opens the pop-up list. Line 0 of
// the section holds the cell's texts and line 1 the list's; without a count, all of the list's.
std::string EditChoice(const Cell& cell, std::string_view listKey, const Value& value,
                       std::optional<int> count = std::nullopt);

// What the user typed, when the cell's key opens the field and the edit ends with Enter.
std::optional<std::string> TypeInto(const Cell& cell, const Field& field);

}  // namespace zarn::editor
