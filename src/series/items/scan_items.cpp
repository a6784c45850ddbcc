// The scan lists.
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "series/items/items.h"

namespace zarn::series {
namespace {

// A scan list's name flag is an option of its own, and says nothing about the name.
std::string EditScanListName(const RecordCell& cell) {
  if (const auto typed = radio::TypeName(cell, cell.record.name)) {
    cell.ChangeWith([&](WorkRecord& changed) { changed.name = *typed; });
  }
  return editor::FormatNameForDisplay(cell.record.name);
}

}  // namespace

RecordItems ScanListItems() {
  return {
      {item::kScanMode, 12, FieldChoice{&WorkRecord::scanmChoice, "m_scanm"}},
      {item::kScanListName, 8, EditScanListName},
      {item::kScanListOption, 2, FieldChoice{&WorkRecord::nameFlag, "m_onof2"}},
  };
}

}  // namespace zarn::series
