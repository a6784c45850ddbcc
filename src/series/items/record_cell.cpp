/*
 * Ties a cell of a sheet to the record behind its row and supplies the editors that several sheets
 * share. Building a RecordCell finds the record and unpacks a snapshot of it; the editors take
 * their text from that snapshot and write changes back to the image. The snapshot is not refreshed
 * after a change.
 */
#include "series/items/record_cell.h"

#include "editor/items/line_editor.h"
#include "editor/sheets/sheet.h"
#include "radio/items/value_editors.h"
#include "series/ids.h"
#include "support/text.h"

namespace zarn::series {

RecordId LocateSheetRow(editor::SheetId sheetId, int row, Model model) {
  switch (sheetId) {
    case sheet::kDtmfMemories: return {RecordKind::kDtmfMemory, row};
    case sheet::kToneChannels: return {RecordKind::kToneChannel, row};
    case sheet::kScanLists: return {RecordKind::kScanList, row};
    case sheet::kTxCodes: return {RecordKind::kFiveToneCode, row};
    // This sheet edits the first code entry, whatever the row.
    case sheet::kTwoToneEncoder: return {RecordKind::kFiveToneCode, 0};
    // The group entry is the first in the image and the last on the sheet.
    case sheet::kTwoToneCodes: return {RecordKind::kDecodeEntry2, (row + 1) % kTwoToneEntries};
    // Row 0 shows entry 1, and the last row wraps round to entry 0.
    case sheet::kRxCodes: return {RecordKind::kDecodeEntry5, (row + 1) % kDecodeEntries.count};
    // A sheet not named above is taken for a channel sheet, so a new kind of record needs its own
    // case.
    default: return ChannelId(model, row);
  }
}

// Members are initialised in the order of their declaration: recordId needs radio, and record
// needs both, so that order must stay.
RecordCell::RecordCell(const editor::Cell& cell, const Radio& itsRadio)
    : editor::Cell(cell),
      radio(itsRadio),
      recordId(LocateSheetRow(cell.sheet.defined.id, cell.row, radio.model)),
      record(UnpackRecord(radio, recordId)) {}

editor::Value RecordCell::Field(int WorkRecord::*field) const {
  // Radio and id are captured by copy, so the Value may outlive the cell. It unpacks the record at
  // each read and so sees changes that the snapshot lacks.
  return {[radio = radio, which = recordId, field] { return UnpackRecord(radio, which).*field; },
          [radio = radio, which = recordId, field](int value) {
            ChangeRecord(radio, which, [&](WorkRecord& changed) { changed.*field = value; });
          }};
}

std::string FieldChoice::operator()(const RecordCell& cell) const {
  const bool ownList = cell.radio.model.pmr && !pmrList.empty();
  return EditChoice(cell, ownList ? pmrList : list, cell.Field(field));
}

std::string EditRecordName(const RecordCell& cell) {
  const std::string name =
      support::PadText(cell.record.nameFlag != 0 ? cell.record.name : "", kNameLength);
  if (const auto typed = radio::TypeName(cell, name)) {
    cell.ChangeWith([&](WorkRecord& changed) {
      changed.name = *typed;
      changed.nameFlag = support::Trim(*typed).empty() ? 0 : 1;
      // A typed name takes the place of the ID-Dec label, so its flag goes.
      changed.idDecFlag = 0;
    });
  }
  return editor::FormatNameForDisplay(name);
}

std::string EditCode(const RecordCell& cell) {
  WorkRecord edited = cell.record;
  std::optional<editor::Value> mask;
  if (cell.recordId.kind == RecordKind::kDecodeEntry5) {
    // The mask refers to the local copy and must not be kept beyond this call.
    mask = {[&] { return edited.code.mask; }, [&](int bits) { edited.code.mask = bits; }};
  }
  const std::string text = radio::FormatToneCode(cell, edited.code.digits, mask);
  // Despite its name, FormatToneCode can change the digits and the mask of the copy; the record is
  // packed only if it did.
  if (edited.code != cell.record.code) PackRecord(cell.radio, cell.recordId, edited);
  return text;
}

}  // namespace zarn::series
