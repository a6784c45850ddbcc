/*
 * Puts together the menu bar from the standard menus, the clone menu and a model menu that knows
 * this edition's models. The menus hold functions that ask the document or the transfer when they
 * are used, so both objects must outlive the editor's menus.
 */
#include "varianta/menus.h"

#include "editor/standard_menus.h"
#include "radio/menus.h"
#include "variant/box_printer.h"
#include "varianta/model/channels.h"

namespace zarn::varianta {
namespace {

using variant::Model;

constexpr int kSheetMenuWidth = 22;
constexpr int kModelMenuWidth = 18;
constexpr int kSetupMenuWidth = 18;

editor::Menu ModelMenu(editor::Editor& editor, Document& document) {
  // The question depends on whether the change crosses between PMR and other models: from one PMR
  // model to another it is "AchanM".
  const auto question = [&document](int index) {
    return Model::FromIndex(index).pmr != document.CurrentModel().pmr ? "AchanP" : "AchanM";
  };
  return radio::ModelMenu(
      editor,
      {.width = kModelMenuWidth,
       .current = [&document] { return document.CurrentModel().Index(); },
       .question = question,
       .change = [&document](int index) { return document.ChangeModel(Model::FromIndex(index)); }});
}

}  // namespace

void DefineMenus(editor::Editor& editor, Document& document, Transfer& transfer) {
  // The first function tells whether the image has a channel in use, the second shows the
  // transfer's information.
  const editor::Menu clone = radio::CloneMenu(
      editor, transfer, [&document] { return FirstUsedChannel(document.Image()).has_value(); },
      [&transfer] { return transfer.ShowInformation(); });
  editor.menus.Define(editor.tools.texts.Text("h_top"),
                      {FileMenu(editor), SheetMenu(editor, kSheetMenuWidth), clone,
                       PrintMenu(editor, variant::PrintBoxes), ModelMenu(editor, document),
                       SetupMenu(editor, kSetupMenuWidth)});
}

}  // namespace zarn::varianta
