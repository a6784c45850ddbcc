/*
 * Puts together the editor's menu bar from the standard menus and the radio's clone and model
 * menus. The callbacks passed along hold references to the editor, the document and the transfer,
 * so these three must outlive the menus.
 */
#include "series/menus.h"

#include "editor/standard_menus.h"
#include "radio/menus.h"
#include "series/information_box.h"
#include "series/model/channels.h"

namespace zarn::series {
namespace {

constexpr int kSheetMenuWidth = 22;
constexpr int kModelMenuWidth = 12;
constexpr int kSetupMenuWidth = 14;

radio::ModelChoice ModelChoiceOf(Document& document) {
  const auto question = [&document](int index) -> std::string_view {
    const Model from = document.CurrentModel();
    const Model to = Model::FromIndex(index);
    // A question is due when the change crosses between PMR and LMR, or when the new model is not
    // extended. The second test ignores the present model, so it also holds between two models
    // that are not extended.
    const bool losesData = to.pmr != from.pmr || !to.extended;
    return losesData ? "Achange" : "";
  };
  const auto change = [&document](int index) -> editor::Failure {
    document.ChangeModel(Model::FromIndex(index));
    // An empty result means no failure; this change reports none.
    return std::nullopt;
  };
  return {.width = kModelMenuWidth,
          .current = [&document] { return document.CurrentModel().Index(); },
          .question = question,
          .change = change,
          .makerTones = "900,3",
          .toneUnit = screen::ToneUnit::kTicks};
}

}  // namespace

void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer) {
  const editor::TextFile& texts = editor.tools.texts;
  // The channels are examined when the callback runs, not when the menus are defined.
  const auto anyChannelInUse = [&document] { return AnyChannelInUse(document.AsRadio()); };
  const auto showInformation = [&editor, &transfer] { return ShowInformation(editor, transfer); };
  editor.menus.Define(
      texts.Text("sc_top"),
      {FileMenu(editor, texts.Text("sc_file")), SheetMenu(editor, kSheetMenuWidth),
       radio::CloneMenu(editor, transfer, anyChannelInUse, showInformation, texts.Text("sc_clone")),
       PrintMenu(editor, editor::PrintSheetChain, texts.Text("sc_print")),
       radio::ModelMenu(editor, ModelChoiceOf(document)),
       SetupMenu(editor, kSetupMenuWidth, texts.Text("sc_setup"))});
}

}  // namespace zarn::series
