#include "radio/menus.h"

#include <memory>

#include "editor/standard_menus.h"
#include "screen/keyboard.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

constexpr int kCloneMenuWidth = 15;
constexpr int kModelCount = 4;

// Typed in the Model menu, the code shows the greeting.
constexpr std::string_view kGreetingCode = "TOPSILBRAWTNEUQ";
constexpr std::string_view kGreeting = R"(^ fb 7C@> E96 +p#} E62>)";

void InitialiseAction(editor::Editor& editor, const ModelChoice& choice, int model) {
  const editor::Failure failure = choice.change(model);
  if (!failure) editor.changes.SetModified(true);
  editor.control.BackToHomeAction();
  if (failure) editor.messages.Show(*failure);
}

void ChooseModel(editor::Editor& editor, const ModelChoice& choice, int model) {
  if (model == choice.current()) return editor.control.BackToHomeAction();
  const std::string_view question = choice.question(model);
  editor.questions.ConfirmIf(!question.empty(), question,
                             [&editor, choice, model] { InitialiseAction(editor, choice, model); });
}

void OpenMakerMode(editor::Editor& editor, const ModelChoice& choice) {
  editor::Environment& environment = editor.environment;
  environment.makerMode = true;
  editor.messages.Show("Rmaker");
  editor.sheets.ShowNow();
  screen::PlayToneSequence(environment.pc.console, environment.pc.clock, choice.makerTones,
                           choice.toneUnit);
}

void WatchForCodes(editor::Editor& editor, const ModelChoice& choice, screen::KeyHistory& history,
                   platform::KeyCode code) {
  if (!choice.anyKeyBreaksCode && !support::IsLetter(code) && !support::IsDigit(code)) return;
  history.Record(code);
  if (history.EndsWith(editor.environment.pc.config.makerWord)) {
    OpenMakerMode(editor, choice);
    history.Clear();
  } else if (history.EndsWith(kGreetingCode)) {
    editor.messages.ShowMessage(kGreeting);
    history.Clear();
  }
}

}  // namespace

editor::Menu CloneMenu(editor::Editor& editor, editor::Transfer& transfer,
                       std::function<bool()> anyChannelInUse,
                       std::function<editor::Failure()> showInformation, std::string_view hotKeys) {
  const auto write = [&editor, &transfer, inUse = std::move(anyChannelInUse)] {
    return inUse() ? AskCloneWrite(editor, transfer) : editor.messages.Show("Rallinh");
  };
  // A failure that would show nothing of its own still says that the transfer failed.
  const auto inform = [&editor, show = std::move(showInformation)] {
    const editor::Failure failure = show();
    if (!failure) return;
    editor.messages.Show(failure->box.empty() ? failure->Or("Rcerr") : *failure);
  };
  return editor::FixedMenu(kCloneMenuWidth, editor.tools.texts.Text("m_t_cl"), hotKeys,
                           {[&] { AskCloneRead(editor, transfer); }, write, inform});
}

editor::Menu ModelMenu(editor::Editor& editor, const ModelChoice& choice) {
  std::vector<editor::Action> actions(kModelCount);
  for (int model = 0; model < kModelCount; ++model) {
    actions[model] = [&editor, choice, model] { ChooseModel(editor, choice, model); };
  }
  editor::Menu menu =
      editor::FixedMenu(choice.width, editor.tools.texts.Text("m_t_md"), "", std::move(actions));
  menu.openingRow = choice.current;
  menu.onOtherKey = [&editor, choice, history = std::make_shared<screen::KeyHistory>()](
                        platform::KeyCode code) { WatchForCodes(editor, choice, *history, code); };
  return menu;
}

}  // namespace zarn::radio
