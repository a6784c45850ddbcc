/*
 * Puts the series editor together. The constructor builds the members in the order of their
 * declaration, then hands the editor its items, the sheets that show those items by id, and last
 * the menus. Several sheets keep references to the document or the texts, so what they look up
 * follows the data that is open.
 */
#include "series/program.h"

#include "series/items/items.h"
#include "series/menus.h"
#include "series/profile.h"
#include "series/sheet_table.h"

namespace zarn::series {

Program::Program(const platform::FullScreenPc& pc, platform::Arguments arguments)
    : environment(pc, kProfile, arguments),
      document(environment),
      presentation(environment, document),
      editor(environment, document, presentation),
      channels(document),
      transfer(editor, document) {
  // These items lie in records, so their cell is joined with the document's radio view when the
  // binder is called. The items of the second loop are added without a binder.
  const auto bindRecord = [this](const editor::Cell& cell) {
    return RecordCell(cell, document.AsRadio());
  };
  for (const RecordItems& items :
       {ChannelItems(channels), CodeItems(), DecodeItems(), ScanListItems()}) {
    editor.items.Add(items, bindRecord);
  }
  for (const editor::Items<>& items :
       {KeyItems(document), SignallingSettingItems(), CommonItems(), MakerItems()}) {
    editor.items.Add(items);
  }

  editor::Sheets& sheets = editor.sheets;
  sheets.DefineSheet(ChannelSheet(environment, document, channels));
  sheets.DefineSheets(TwoToneSheets());
  sheets.DefineSheets(RxCodeSheets());
  sheets.DefineSheets(TxCodeAndUserToneSheets(environment.texts));
  sheets.DefineSheets(KeyAndDtmfSheets(document));
  sheets.DefineSheets(ToneChannelAndScanSheets(document));
  sheets.DefineSheets(SettingSheets(environment.texts, document));
  sheets.DefineSheet(CharacterSheet(environment.texts, document.Image()));
  DefineMenus(editor, document, transfer);
}

}  // namespace zarn::series
