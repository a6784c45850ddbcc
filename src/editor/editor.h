// The framework put together around one editor's document, from start-up to exit.
#pragma once

#include "editor/changes.h"
#include "editor/dialogs/choice_lists.h"
#include "editor/dialogs/menus.h"
#include "editor/dialogs/messages.h"
#include "editor/dialogs/questions.h"
#include "editor/document.h"
#include "editor/environment.h"
#include "editor/files/data_files.h"
#include "editor/files/file_browser.h"
#include "editor/files/file_name_box.h"
#include "editor/items/item_table.h"
#include "editor/items/line_editor.h"
#include "editor/sheets/control.h"
#include "editor/sheets/sheets.h"

namespace zarn::editor {

// A program adds its items, sheets and menus to these parts before it is run.
struct Editor {
  Editor(Environment& itsEnvironment, Document& itsDocument, const Presentation& itsPresentation);

  // Gives the program's exit status.
  int Run(Transfer& transfer);

  void CloneReadAction(Transfer& transfer);
  void CloneWriteAction(Transfer& transfer);
  // Asks "Aexit" first when that would lose changes.
  void AskQuit(Action onNo = nullptr);
  void ApplyColourSet(int number);

  Environment& environment;
  Document& document;
  const Presentation& presentation;
  const Tools tools;
  Changes changes;
  ItemTable items;
  Sheets sheets;
  Control control;
  Messages messages;
  LineEditor lineEditor;
  ChoiceLists lists;
  Questions questions;
  Menus menus;
  DataFiles files;
  FileBrowser browser;
  FileNameBox fileNameBox;
};

// A program is a record that builds its `editor` and its `transfer` from the machine.
template <class Program>
int EditorMainEntry(const platform::FullScreenPc& pc, platform::Arguments arguments) {
  Program program(pc, arguments);
  return program.editor.Run(program.transfer);
}

}  // namespace zarn::editor
