/*
 * Takes the editor from an empty screen to the control task, one step for each call of
 * StartupTask. The first step also adds the tasks that keep the panels and the sheets drawn from
 * then on. A screen of another size can come between any two steps, so the layout is redone in a
 * callback and not in a step. The wish to read at the start is kept as a flag of its own, because
 * an earlier step can withdraw it.
 */
#include "editor/startup.h"

namespace zarn::editor {
namespace {

using screen::Activity;

// Nothing is shown before the first screen is complete.
constexpr int kOpeningCycles = 5;

}  // namespace

Startup::Startup(Editor& editor, Transfer& transfer)
    : editor_(editor),
      transfer_(transfer),
      panels_(editor.environment, editor.presentation, editor.control),
      opening_(editor.environment, editor.messages),
      controlTask_({.keyboard = editor.environment.keyboard,
                    .clock = editor.environment.pc.clock,
                    .sheets = editor.sheets,
                    .control = editor.control,
                    .items = editor.items,
                    .messages = editor.messages,
                    .changes = editor.changes,
                    .presentation = editor.presentation,
                    .sheetMenu = editor.environment.profile.slots.SheetMenu(),
                    .exit = [&editor] { editor.AskQuit(); },
                    .opensMenu = [&menus = editor.menus](
                                     platform::KeyCode code) { return menus.OpensMenu(code); }}),
      readAtStart_(editor.environment.commandLine.readAtStart) {
  editor.environment.screen.OnResize([this] { FollowScreen(); });
}

// The callback holds a pointer to this object and must not stay behind on a screen that lives on.
Startup::~Startup() { editor_.environment.screen.OnResize(nullptr); }

Activity Startup::StartupTask() {
  switch (step_) {
    case Step::kOpenScreen: OpenScreen(); break;
    case Step::kTakeArguments: TakeArguments(); break;
    case Step::kAwaitOpening:
      // Returning here skips the advance below, so the same step is tried again in the next call.
      if (opening_.Showing()) return Activity::kIdle;
      if (!editor_.document.HasInitialImage()) editor_.messages.ErrorBox("Einierr");
      break;
    case Step::kReadAtStart:
      if (readAtStart_) editor_.CloneReadAction(transfer_);
      break;
    case Step::kHandOver:
      // std::ref makes the scheduler run the member itself and not a copy. The return leaves step_
      // as it is, since no step follows.
      editor_.environment.scheduler.PushModalTask(std::ref(controlTask_));
      return Activity::kBusy;
  }
  // The order of the Step values is the order of the work, so a new step goes in at its place
  // before kHandOver.
  step_ = static_cast<Step>(static_cast<int>(step_) + 1);
  return Activity::kBusy;
}

void Startup::OpenScreen() {
  Environment& environment = editor_.environment;
  environment.screen.SetColourMap(environment.settings.Map());
  // The text has to begin with a digit: '3' less '0' gives a delay of 3.
  environment.screen.SetRefreshDelay(environment.texts.Text("BcachD")[0] - '0');
  environment.screen.RaiseRefreshCountdown(kOpeningCycles);
  editor_.presentation.PaintDesktop(environment.screen);
  editor_.changes.SetModified(false);
  editor_.control.Start();
  editor_.messages.Clear();

  environment.scheduler.AddTask([this] { return panels_.StatusPanelTask(); });
  environment.scheduler.AddTask([this] { return panels_.HintPanelTask(); });
  // Rows out of view come once the screen has shown those in view.
  environment.scheduler.AddTask([&sheets = editor_.sheets] {
    sheets.RefreshQueuedRows();
    return sheets.FillRows() ? Activity::kRefresh : Activity::kIdle;
  });
  opening_.Show();
}

void Startup::FollowScreen() {
  editor_.presentation.PaintDesktop(editor_.environment.screen);
  editor_.sheets.FitToScreen();
  // Draws the rebuilt sheets at once instead of waiting for the turn of the task that OpenScreen
  // has added.
  editor_.sheets.RefreshQueuedRows();
  editor_.messages.FitToScreen();
  opening_.FitToScreen();
}

void Startup::TakeArguments() {
  if (const auto& file = editor_.environment.commandLine.file) editor_.files.LoadAtStart(*file);
  if (!readAtStart_) return;
  if (const Failure failure = transfer_.PrepareRead()) {
    // Makes the step kReadAtStart pass without reading.
    readAtStart_ = false;
    editor_.messages.Show(failure->Or("Rcrerr"));
  }
}

}  // namespace zarn::editor
