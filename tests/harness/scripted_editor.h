// A whole editor on a ScriptedPc, whose parts a test may look at between the keys.
//
//   ScriptedEditor pc({"XK7710.OVL", "XK7710.INI"});
//   pc.Open<trunk::Program>({"/P2"});
//   pc.Type("407<Enter>");
//   EXPECT_EQ(pc.Hex({84, 8}), "FFFFFFFFFFFFF407");
#pragma once

#include <set>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "harness/scripted_pc.h"

namespace zarn::harness {

class ScriptedEditor : public ScriptedPc {
 public:
  using ScriptedPc::ScriptedPc;

  // Starts the editor and lets its opening screen pass.
  template <class EditorProgram>
  void Open(std::vector<std::string> arguments = {}) {
    Launch<EditorProgram>(std::move(arguments));
    if (!ExitStatus()) Wait(std::chrono::seconds(3));
  }
  // Starts the editor, whose opening screen then shows.
  template <class EditorProgram>
  void Launch(std::vector<std::string> arguments = {}) {
    Start(
        [this](const platform::FullScreenPc& pc, platform::Arguments words) {
          EditorProgram program(pc, words);
          editor_ = &program.editor;
          return program.editor.Run(program.transfer);
        },
        std::move(arguments));
  }

  // These hold only while the editor runs.
  editor::Editor& Editor() const { return *editor_; }
  editor::Sheet& Current() const { return editor_->control.Current(); }
  support::Memory Image() const { return editor_->document.Image(); }
  std::string Hex(support::Block block) const;
  // What the cell under the cursor shows, without markup and outer blanks.
  std::string CellText() const;

  // True when the message line, or a box, shows the text of that key.
  bool ShowsMessage(std::string_view key) const;
  bool ShowsBox(std::string_view key) const;

  // Puts the cursor on an item of one of the present model's data sheets; on a sheet that has the
  // item in every row, in this one.
  void GoTo(editor::ItemId item, int row = 0);

  // Visits every cell of every data sheet, every list and box behind them, the menus and the file
  // boxes, each with its help page. Fails the test for a missing help page, for a text that is too
  // wide, for a cell of a data sheet whose hint is the menus', and for a cell that is changed by
  // Enter twice, unless that is what these items are for.
  void VisitEverything(const std::set<editor::ItemId>& commandItems = {});

 private:
  void GoTo(editor::Sheet& sheet, int column, int row);
  void VisitSheet(editor::Sheet& sheet, const std::set<editor::ItemId>& commandItems);
  void VisitCell(const std::set<editor::ItemId>& commandItems);
  void VisitDialogs();
  void ExpectTextsFit(editor::Sheet& sheet) const;
  void ExpectOwnHint() const;
  void ExpectHelp();

  editor::Editor* editor_ = nullptr;
};

}  // namespace zarn::harness
