// A sheet while the editor runs: its shape, its cursor, its neighbours and, when open, its windows.
#pragma once

#include <memory>
#include <vector>

#include "editor/sheets/sheet_descriptor.h"
#include "editor/sheets/sheet_windows.h"

namespace zarn::editor {

enum class SheetState {
  kClosed,
  kInactive,   // dimmed
  kNeighbour,  // in its own colours, without the cursor
  kActive,
};

struct Sheet {
  // The sheet as it would be opened now.
  SheetDescriptor CurrentShape() const;

  bool IsData() const { return defined.kind == SheetKind::kData; }
  ItemId ItemAt(int atColumn, int atRow) const;
  ItemId CursorItem() const { return ItemAt(column, row); }
  Sheet& ChainHead();
  // The whole chain that this sheet belongs to, from its head on.
  std::vector<Sheet*> Chain();

  SheetDescriptor defined;
  SheetDescriptor shape;  // as it was last opened
  SheetState state = SheetState::kClosed;
  int column = 0;  // of the cursor: a word of the item list
  int row = 0;
  support::Point view;          // kept while the sheet is closed
  Sheet* parent = nullptr;      // where Esc leads
  Sheet* linkA = nullptr;       // before it in its chain
  Sheet* linkB = nullptr;       // behind it
  Sheet* lastActive = nullptr;  // the member of its chain that had the cursor last
  std::unique_ptr<SheetWindows> windows;
  // Beside the parent's cursor, not where it is defined, until it is closed.
  bool besideParentCursor = false;
};

}  // namespace zarn::editor
