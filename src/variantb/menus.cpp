/*
 * Builds the menu bar of this edition by filling in menus from the radio and editor layers with
 * its own widths and callbacks. The callbacks ask the document or the transfer when they are
 * called, not while the bar is being defined.
 */
#include "variantb/menus.h"

#include "editor/standard_menus.h"
#include "radio/menus.h"
#include "variant/box_printer.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

constexpr int kSheetMenuWidth = 22;
constexpr int kModelMenuWidth = 18;
constexpr int kSetupMenuWidth = 18;

}  // namespace

// The callbacks keep references to the document and the transfer, so both must outlive the menus.
void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer) {
  const editor::Menu clone = radio::CloneMenu(
      editor, transfer, [&document] { return AnyChannelInUse(document.Image()); },
      [&transfer] { return transfer.ShowInformation(); });
  // Both callbacks must use one numbering of the models, that of Model::Index and
  // Model::FromIndex.
  const editor::Menu model = radio::ModelMenu(
      editor,
      {.width = kModelMenuWidth,
       .current = [&document] { return document.CurrentModel().Index(); },
       .question = [](int /*model*/) { return "AchanM"; },
       .change = [&document](int index) { return document.ChangeModel(Model::FromIndex(index)); },
       .anyKeyBreaksCode = true});
  editor.menus.Define(
      editor.tools.texts.Text("h_top"),
      {FileMenu(editor), SheetMenu(editor, kSheetMenuWidth), clone,
       PrintMenu(editor, variant::PrintBoxes), model, SetupMenu(editor, kSetupMenuWidth)});
}

}  // namespace zarn::variantb
