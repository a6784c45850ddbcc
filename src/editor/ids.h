// The numbers that an editor gives its sheets and items, each in an enum of its own.
#pragma once

namespace zarn::editor {

using SheetId = int;

// Also the name, in three digits, of the item's help section and column caption.
using ItemId = int;

// Where one of the framework's own sheets stands in an editor's numbering. A sheet with several
// items takes the ids from `item` upwards.
struct Slot {
  SheetId sheet;
  ItemId item;
};

}  // namespace zarn::editor
