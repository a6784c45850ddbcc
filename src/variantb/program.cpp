/*
 * Puts the editor together in one constructor: the members first, then the items, the sheets that
 * refer to them by number, and the menus.
 */
#include "variantb/program.h"

#include "variantb/items/items.h"
#include "variantb/menus.h"
#include "variantb/profile.h"
#include "variantb/sheet_table.h"

namespace zarn::variantb {

Program::Program(const platform::FullScreenPc& pc, platform::Arguments arguments)
    : environment(pc, kProfile, arguments),
      document(environment),
      channels(document),
      presentation(environment, document),
      editor(environment, document, presentation),
      transfer(editor, document) {
  // Done before anything here can paint, because the desktop builds a text name from this setting
  // without checking it.
  LimitBackground(environment.settings, environment.texts);
  for (const variant::Items& items :
       {ChannelItems(channels, document.Initial()), KeyItems(), ListItems(), CommonItems(),
        TxCodeItems(), RxCodeItems(), ToneItems(), MakerItems()}) {
    variant::AddItems(editor.items, document, items);
  }
  editor.sheets.DefineSheets(SheetTable(environment, document.Image(), channels));
  DefineMenus(editor, document, transfer);
}

}  // namespace zarn::variantb
