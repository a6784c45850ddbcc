/*
 * Works out a sheet's shape for the present data, the item behind a cell, and the chain around a
 * sheet.
 */
#include "editor/sheets/sheet.h"

namespace zarn::editor {

SheetDescriptor Sheet::CurrentShape() const {
  SheetDescriptor copy = defined;
  if (defined.adjust) defined.adjust(copy);
  return copy;
}

// With ItemPerRow, word 40 in row 3 is item 43.
ItemId Sheet::ItemAt(int atColumn, int atRow) const {
  const ItemId word = shape.items.at(atColumn);
  return shape.remapItem ? shape.remapItem(word, atRow) : word;
}

Sheet& Sheet::ChainHead() { return linkA ? linkA->ChainHead() : *this; }

std::vector<Sheet*> Sheet::Chain() {
  std::vector<Sheet*> chain;
  for (Sheet* member = &ChainHead(); member; member = member->linkB) chain.push_back(member);
  return chain;
}

}  // namespace zarn::editor
