#include "variantb/items/names.h"

#include "radio/items/value_editors.h"
#include "support/text.h"

namespace zarn::variantb {
namespace {

std::string Name(ConstMemory image, Block name, bool shown) {
  return shown ? image.Get(name) : support::Repeat(' ', name.size);
}

}  // namespace

std::string NameText(ConstMemory image, Block name, bool shown) {
  return editor::FormatNameForDisplay(Name(image, name, shown));
}

std::string EditName(const editor::Cell& cell, Block name, Bit shown) {
  if (const auto typed = radio::TypeName(cell, Name(cell.image, name, cell.memory.Get(shown)))) {
    cell.image.Set(name, *typed);
    cell.memory.Set(shown, !support::Trim(*typed).empty());
  }
  return NameText(cell.image, name, cell.memory.Get(shown));
}

variant::Action NameOfRow(Table names, Bit shown) {
  return [=](const editor::Cell& cell) { return EditName(cell, names[cell.row], shown); };
}

}  // namespace zarn::variantb
