/*
 * Builds menus whose entries carry actions that run later, when one is chosen. The fixed captions
 * come from the text file, while the sheet menu takes its rows from the presentation. The actions
 * hold the editor by reference, so it must outlive the menus. Printing gathers all its pages in
 * one string before it writes them, and the two clone functions leave the start of their transfer
 * to a question.
 */
#include "editor/standard_menus.h"

#include "editor/files/shell.h"
#include "screen/markup.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

constexpr int kFileMenuWidth = 8;
constexpr int kPrintMenuWidth = 10;

// The whole job goes to the printer in one piece.
void Print(Editor& editor, const PrintLayout& layout, const std::vector<SheetId>& chains) {
  Environment& environment = editor.environment;
  // The notice belongs to this variable and so stays up until the function returns.
  const screen::WindowPtr notice = editor.messages.ListBox(environment.texts.Lines("Anprn"));
  // The job is put together and written without a return to the main loop, so the notice has to
  // reach the console now.
  editor.sheets.ShowNow();

  const SheetPainter painter(editor.sheets, environment.pc.console, environment.profile.screen);
  const std::string header = editor.presentation.PageHeader(editor.files.CurrentName());
  std::string job;
  for (const SheetId id : chains) {
    job += PrintSheetGroup(painter, layout, editor.sheets[id], header);
  }
  const platform::FileFailure failure = environment.pc.drives.AppendFile(
      environment.texts.Text("Dprn"), job, platform::FileMode::kText);

  editor.control.BackToHomeAction();
  if (failure) editor.messages.ShowFailure({"Rprterr"});
}

void ChoosePort(Editor& editor, const std::function<void(platform::KeyCode)>& onOtherKey) {
  Settings& settings = editor.environment.settings;
  // The closure has its own copy of the function and does not depend on the caller's. Digit 1
  // gives entry 0 and digit 2 entry 1. Another key goes to onOtherKey, if there is one, and picks
  // nothing.
  const auto byDigit = [onOtherKey](platform::KeyCode code) -> std::optional<int> {
    code = platform::AltKeyToChar(code);
    if (code == '1' || code == '2') return code - '1';
    if (onOtherKey) onOtherKey(code);
    return std::nullopt;
  };
  editor.lists.PopupChoiceList({.entries = support::Choices(editor.tools.texts.Text("m_232")),
                                .initial = settings.Port(),
                                .store = [&settings](int port) { settings.SetPort(port); },
                                .shortcut = byDigit});
}

void ChooseColourSet(Editor& editor) {
  editor.lists.PopupChoiceList({.entries = support::Choices(editor.tools.texts.Text("m_selcol")),
                                .initial = editor.environment.settings.ColourSet(),
                                .store = [&editor](int set) { editor.ApplyColourSet(set); }});
}

}  // namespace

Menu FileMenu(Editor& editor, std::string_view hotKeys) {
  const std::string& captions = editor.tools.texts.Text("m_t_fil");
  // This helper borrows the captions during the call only; the closure that it returns owns its
  // trimmed caption. The number of the purpose picks the caption, so the order of FilePurpose has
  // to match the entries of "m_t_fil".
  const auto askName = [&](FilePurpose purpose) {
    const std::string entry = support::ChoiceText(captions, static_cast<int>(purpose));
    return [&editor, purpose, caption = support::Trim(screen::VisibleText(entry))] {
      editor.fileNameBox.Open(purpose, caption);
    };
  };
  // The five actions stand in the order of the captions. The default hot keys "LS DX" have one
  // character for each, with a blank at the place of the delete entry.
  return FixedMenu(
      kFileMenuWidth, captions, hotKeys,
      {askName(FilePurpose::kLoad), askName(FilePurpose::kSave), askName(FilePurpose::kDelete),
       [&editor] { RunDosShell(editor.environment, editor.messages, editor.files.Directory()); },
       [&editor] { editor.AskQuit([&editor] { editor.control.BackToHomeAction(); }); }});
}

Menu SheetMenu(Editor& editor, int width) {
  Control& control = editor.control;
  // A function, not a finished list, so the rows are made from the sheet order as it is when the
  // menu asks for them.
  const auto entries = [&editor, &control] {
    std::vector<MenuEntry> rows;
    for (const SheetOrderEntry& entry : editor.presentation.SheetOrderList()) {
      // The closure copies the id, since the entry is gone once the list has been built.
      rows.push_back(
          {entry.caption, entry.hotKey, [&control, id = entry.sheet] { control.SwitchTo(id); }});
    }
    return rows;
  };
  // A home sheet without an index among the data sheets puts the cursor on entry 0.
  return {width, entries,
          [&control] { return control.DataSheetIndex(control.Home()).value_or(0); }};
}

Menu PrintMenu(Editor& editor, PrintLayout layout, std::string_view hotKeys) {
  // Copies the layout and so has to stand before the next closure, which moves it away. The home
  // sheet is looked up when the entry is chosen, not when the menu is built.
  const auto current = [&editor, layout] {
    Print(editor, layout, {editor.control.Home().defined.id});
  };
  const auto all = [&editor, layout = std::move(layout)] {
    std::vector<SheetId> chains;
    for (const auto& entry : editor.presentation.SheetOrderList()) chains.push_back(entry.sheet);
    Print(editor, layout, chains);
  };
  return FixedMenu(kPrintMenuWidth, editor.tools.texts.Text("m_t_prn"), hotKeys, {current, all});
}

Menu SetupMenu(Editor& editor, int width, std::string_view hotKeys,
               std::function<void(platform::KeyCode)> onPortKey) {
  return FixedMenu(width, editor.tools.texts.Text("m_t_su"), hotKeys,
                   {[&editor] { ChooseColourSet(editor); },
                    [&editor, onKey = std::move(onPortKey)] { ChoosePort(editor, onKey); }});
}

void AskCloneRead(Editor& editor, Transfer& transfer) {
  // The closure refers to the caller's editor and transfer, so both have to live until the
  // question is answered.
  editor.questions.ConfirmIf(editor.changes.Modified(), "Acread",
                             [&] { editor.CloneReadAction(transfer); });
}

void AskCloneWrite(Editor& editor, Transfer& transfer) {
  // Writing is confirmed every time, whereas for reading the state of the changes decides.
  editor.questions.ConfirmThen("Acwrite", [&] { editor.CloneWriteAction(transfer); });
}

}  // namespace zarn::editor
