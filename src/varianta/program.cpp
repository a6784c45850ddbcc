/*
 * Builds the parts of the editor around one document and then fills them in: items, sheets, menus
 * and finally a scheduled task.
 */
#include "varianta/program.h"

#include "varianta/code_area_panel.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/menus.h"
#include "varianta/profile.h"
#include "varianta/sheet_table.h"

namespace zarn::varianta {

Program::Program(const platform::FullScreenPc& pc, platform::Arguments arguments)
    : environment(pc, kProfile, arguments),
      document(environment),
      presentation(environment, document),
      editor(environment, document, presentation),
      channels(document, environment.texts),
      transfer(editor, document) {
  // The braced list keeps the item groups alive for the whole loop, so the reference into it stays
  // valid.
  for (const variant::Items& items :
       {ChannelItems(channels, document.Initial()), KeyItems(), CommonItems(document.Initial()),
        TxCodeItems(), RxCodeItems(), ListItems(), MakerItems()}) {
    AddItems(editor.items, document, items);
  }
  // The table is built once, so whatever depends on the model is worked out by the functions in
  // its descriptors.
  editor.sheets.DefineSheets(SheetTable(
      document.Image(), {channels, environment.settings, item::kMarks, item::kRxFrequency}));
  DefineMenus(editor, document, transfer);
  environment.scheduler.AddTask(MaxDataPanelTask(editor));
}

}  // namespace zarn::varianta
