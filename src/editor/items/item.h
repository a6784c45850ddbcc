// An item is what one kind of cell shows and does. Editors list theirs as rows of tables.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ids.h"
#include "platform/key.h"
#include "support/memory.h"

namespace zarn::editor {

class ChoiceLists;
class Control;
class LineEditor;
class Messages;
class Questions;
class Sheets;
class TextFile;
struct Sheet;

// What an item can call on. They all last as long as the editor, so a closure may keep them.
struct Tools {
  const TextFile& texts;
  Messages& messages;
  LineEditor& lineEditor;
  ChoiceLists& lists;
  Questions& questions;
  Sheets& sheets;
  Control& control;
};

// One call of an item. It gives the cell's text, with markup; with a key it edits first. The row
// is drawn again afterwards, so the text of a call with a key is not used. F1 never arrives here.
struct Cell {
  Sheet& sheet;
  ItemId id;
  int row;
  platform::KeyCode key;  // key::kNone only asks for the text
  int width;
  support::Memory memory;  // the row's record on a sheet that has records, else the image
  support::Memory image;
  const Tools& tools;
};

// One id, or so many consecutive ones that share an action.
struct ItemIds {
  constexpr ItemIds(ItemId id, int idCount = 1) : first(id), count(idCount) {}
  ItemId first;
  int count;
};

// An editor may derive a cell of its own, which carries what its items need besides. An action
// that takes a plain Cell suits every table.
template <class CellType = Cell>
struct Item {
  ItemIds ids;
  int width;
  std::function<std::string(const CellType&)> action;  // none for a cell that stays empty
  std::string_view help;  // the help section, when it is not the item's own id in three digits
};

template <class CellType = Cell>
using Items = std::vector<Item<CellType>>;

}  // namespace zarn::editor
