#include "editor/items/item_table.h"

#include "editor/sheets/sheet.h"
#include "editor/text_file.h"

namespace zarn::editor {

void ItemTable::Add(const Items<>& items) {
  for (const Item<>& item : items) {
    for (int i = 0; i < item.ids.count; ++i) items_.insert_or_assign(item.ids.first + i, item);
  }
}

std::string ItemTable::HelpSection(ItemId id) const {
  const std::string_view help = items_.at(id).help;
  return help.empty() ? NumberedKey("", id) : std::string(help);
}

std::string ItemTable::ItemAction(Sheet& sheet, int column, int row, platform::KeyCode code) const {
  const SheetDescriptor& shape = sheet.shape;
  const ItemId id = sheet.ItemAt(column, row);
  const Item<>& item = items_.at(id);
  const support::Memory memory = shape.record ? shape.record(row) : image_;
  const Cell cell{sheet, id, row, code, item.width, memory, image_, tools_};
  if (shape.guard) {
    if (std::optional<std::string> text = shape.guard(cell)) return *std::move(text);
  }
  return item.action ? item.action(cell) : "";
}

}  // namespace zarn::editor
