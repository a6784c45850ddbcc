#include "trunk/program.h"

#include "editor/editor.h"
#include "trunk/document.h"
#include "trunk/items/items.h"
#include "trunk/menus.h"
#include "trunk/presentation.h"
#include "trunk/profile.h"
#include "trunk/sheet_table.h"
#include "trunk/transfer.h"

namespace zarn::trunk {

int EditorMainEntry(const platform::FullScreenPc& pc, platform::Arguments arguments) {
  editor::Environment environment(pc, kProfile, arguments);
  Document document(environment);
  const Presentation presentation(environment.texts);
  editor::Editor editor(environment, document, presentation);
  std::string accessCode = pc.config.accessCode;
  Transfer transfer(editor, document, accessCode);

  editor.items.Add(BoardItems());
  editor.items.Add(AccessCodeItems(accessCode));
  editor.sheets.DefineSheets(SheetTable());
  DefineMenus(editor, transfer);
  environment.scheduler.AddTask(TopicWindowTask(editor));
  return editor.Run(transfer);
}

}  // namespace zarn::trunk
