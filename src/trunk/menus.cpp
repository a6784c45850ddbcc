#include "trunk/menus.h"

#include "editor/standard_menus.h"
#include "screen/keyboard.h"
#include "trunk/ids.h"

namespace zarn::trunk {
namespace {

constexpr int kSheetMenuWidth = 15;
constexpr int kCloneMenuWidth = 15;
constexpr int kSetupMenuWidth = 14;

// Typed in the list of ports, the code shows the greeting.
constexpr std::string_view kGreetingCode = "TSEVARDAUQNILEPROZ";
constexpr std::string_view kGreeting = R"(^ fb 56 +p#} E62>)";

editor::Menu CloneMenu(editor::Editor& editor, editor::Transfer& transfer) {
  const auto openAccessCode = [&editor] {
    editor.control.PostControlCommand(sheet::kAccessCode, editor::ControlCommand::kChild,
                                      editor::SheetState::kActive);
  };
  return editor::FixedMenu(kCloneMenuWidth, editor.tools.texts.Text("m_t_cl"), "PRW",
                           {openAccessCode, [&] { AskCloneRead(editor, transfer); },
                            [&] { AskCloneWrite(editor, transfer); }});
}

std::function<void(platform::KeyCode)> GreetingWatcher(editor::Messages& messages) {
  return [&messages, history = std::make_shared<screen::KeyHistory>()](platform::KeyCode code) {
    history->Record(code);
    if (history->EndsWith(kGreetingCode)) messages.ShowMessage(kGreeting);
  };
}

}  // namespace

void DefineMenus(editor::Editor& editor, editor::Transfer& transfer) {
  editor.menus.Define(editor.tools.texts.Text("h_top"),
                      {FileMenu(editor), SheetMenu(editor, kSheetMenuWidth),
                       CloneMenu(editor, transfer), PrintMenu(editor, editor::PrintSheetChain),
                       SetupMenu(editor, kSetupMenuWidth, "DS", GreetingWatcher(editor.messages))});
}

}  // namespace zarn::trunk
