// A cell in a row that shows a record, and the editors that many fields of records share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/items/item.h"
#include "editor/items/values.h"
#include "series/model/records.h"

namespace zarn::series {

// The sheet must be one whose rows show records.
RecordId LocateSheetRow(editor::SheetId sheetId, int row, Model model);

struct RecordCell : editor::Cell {
  RecordCell(const editor::Cell& cell, const Radio& itsRadio);

  template <class Change>
  void ChangeWith(Change change) const {
    ChangeRecord(radio, recordId, change);
  }
  editor::Value Field(int WorkRecord::*field) const;
  // In a row of decode entries: the one that has no code of its own.
  bool IsGroupRow() const { return recordId.index == kGroupEntry; }

  Radio radio;
  RecordId recordId;
  WorkRecord record;  // as it was before the cell's key
};

using RecordItems = editor::Items<RecordCell>;

struct FieldChoice {
  std::string operator()(const RecordCell& cell) const;

  int WorkRecord::*field;
  std::string_view list;
  std::string_view pmrList;  // when a PMR radio has other choices
};

// A name of blanks counts as none.
std::string EditRecordName(const RecordCell& cell);
// The code of a code entry, or that of a decode entry with its mask.
std::string EditCode(const RecordCell& cell);

}  // namespace zarn::series
