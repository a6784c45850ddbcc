#include "editor/editor.h"

#include "editor/files/shell.h"
#include "editor/startup.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

// "Bmindsp" holds the columns and, behind a comma, the rows.
support::Size LeastScreen(const TextFile& texts) {
  std::vector<std::string> least = support::Split(texts.Text("Bmindsp"), ',');
  least.resize(2);
  return {support::LeadingInteger(least[0]), support::LeadingInteger(least[1])};
}

void FinishTransfer(Editor& editor, Transfer& transfer, const Failure& failure,
                    std::string_view failureKey) {
  editor.environment.screen.FollowConsole();  // the window may have changed while it ran
  editor.control.BackToHomeAction();
  editor.messages.Show(failure ? failure->Or(failureKey) : Report{"Rclok"});
  editor.sheets.ShowNow();
  transfer.Announce(!failure);
}

}  // namespace

Editor::Editor(Environment& itsEnvironment, Document& itsDocument,
               const Presentation& itsPresentation)
    : environment(itsEnvironment),
      document(itsDocument),
      presentation(itsPresentation),
      tools{environment.texts, messages, lineEditor, lists, questions, sheets, control},
      changes(document.Image()),
      items(tools, document.Image()),
      sheets(environment.screen, environment.pc.console, environment.texts, environment.settings,
             items, environment.profile.slots.list.sheet),
      control(sheets, environment.pc.console, presentation,
              environment.profile.slots.menuBar.sheet),
      messages(environment),
      lineEditor(
          environment.keyboard, environment.screen, sheets, environment.texts,
          [this](platform::KeyCode code) { return menus.OpensMenu(code); },
          [this] { messages.Show("Rchrerr"); }),
      lists(environment.profile, items, sheets, control),
      questions(environment.profile, environment.texts, items, sheets, control),
      menus(environment.profile, environment.texts, items, sheets, control),
      files({environment.pc.drives, document, changes, messages, questions, sheets, control},
            environment.profile.dataExtension),
      browser(environment, document, files, items, sheets, control),
      fileNameBox(environment, files, browser, items, tools) {}

int Editor::Run(Transfer& transfer) {
  const support::Size least = LeastScreen(environment.texts);
  const support::Size size = environment.pc.console.ScreenSize();
  if (size.width >= least.width && size.height >= least.height) {
    environment.screen.KeepAtLeast(least);
    Startup startup(*this, transfer);
    environment.scheduler.AddTask([&startup] { return startup.StartupTask(); });
    SetPalette(environment, true);
    environment.scheduler.Run();
    SetPalette(environment, false);
  } else {
    environment.pc.console.PutConsoleText("*Err: Display mode is too small.\n");
  }
  document.RememberModel(environment.settings);
  environment.WriteSettings();
  return 0;
}

void Editor::CloneReadAction(Transfer& transfer) {
  const Failure failure = transfer.Read();
  if (!failure) changes.SetModified(true);
  FinishTransfer(*this, transfer, failure, "Rcrerr");
}

void Editor::CloneWriteAction(Transfer& transfer) {
  const Failure failure = transfer.Write();
  // Repairs made on the way to the radio are not the user's changes.
  changes.SetModified(changes.Modified());
  FinishTransfer(*this, transfer, failure, "Rcwerr");
}

void Editor::AskQuit(Action onNo) {
  if (questions.Asking()) return;
  questions.ConfirmIf(
      changes.Modified(), "Aexit", [this] { environment.scheduler.RequestQuit(); },
      std::move(onNo));
}

void Editor::ApplyColourSet(int number) {
  environment.settings.LoadColourSet(number);
  environment.screen.SetColourMap(environment.settings.Map());
  presentation.PaintDesktop(environment.screen);
  sheets.ReopenOpenSheets();
  messages.Clear();
}

}  // namespace zarn::editor
