#include "trunk/program.h"

#include "trunk/items/items.h"
#include "trunk/menus.h"
#include "trunk/profile.h"
#include "trunk/sheet_table.h"

namespace zarn::trunk {

Program::Program(const platform::FullScreenPc& pc, platform::Arguments arguments)
    : environment(pc, kProfile, arguments),
      document(environment),
      presentation(environment.texts),
      editor(environment, document, presentation),
      accessCode(pc.config.accessCode),
      transfer(editor, document, accessCode) {
  editor.items.Add(BoardItems());
  editor.items.Add(AccessCodeItems(accessCode));
  editor.sheets.DefineSheets(SheetTable());
  DefineMenus(editor, transfer);
  environment.scheduler.AddTask(TopicWindowTask(editor));
}

}  // namespace zarn::trunk
