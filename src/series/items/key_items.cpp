// The sheet of the keys and the display, and its box for the microphone hanger.
#include "editor/sheets/control.h"
#include "editor/text_file.h"
#include "radio/items/setting_editors.h"
#include "series/ids.h"
#include "series/items/items.h"
#include "series/model/key_functions.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::series {
namespace {

namespace key = platform::key;
using editor::Cell;
using radio::BitChoice;
using radio::OnOff;

// In the order of the sheet.
constexpr std::array kKeyBytes{kKeys[4], kKeys[5], kKeys[0], kKeys[1], kKeys[2], kKeys[3]};

// These three bits are reached from two places: the items of the hanger's box change them, and
// EditHanger sums them up on the main sheet.
constexpr Bit kHangerMonitorBit{0x052, 7};
constexpr Bit kHangerScanBit{0x052, 5};
constexpr Bit kHangerPriorityBit{0x052, 6};
constexpr Bit kHasCommonText{0x054, 5};

std::string EditKey(const Cell& cell, Model model) {
  // The choices are gathered anew on each call, because they depend on the current model and on
  // the image as it stands now.
  std::vector<radio::KeyChoice> choices;
  for (const radio::KeyFunction& function :
       OfferedKeyFunctions(cell.tools.texts.Lines("m_kass"), model)) {
    choices.push_back(
        {function.name, function.code, function.Option(), SuitsBanks(function, cell.image)});
  }
  // The id gives the place on the sheet, and kKeyBytes turns that into the key's byte: the first
  // id leads to kKeys[4], the third to kKeys[0]. An id outside the table makes at() throw.
  return radio::EditKeyFunction(cell, kKeyBytes.at(cell.id - item::kFirstKey), choices, "m_kerr");
}

// The cell changes no setting itself. Enter or Space posts a command for the box, and the text
// comes from the image.
std::string EditHanger(const Cell& cell) {
  if (cell.key == key::kEnter || cell.key == key::kSpace) {
    cell.tools.control.PostControlCommand(
        sheet::kHanger, editor::ControlCommand::kChildBesideCursor, editor::SheetState::kActive);
  }
  const auto word = [&cell](Bit bit, std::string_view text) {
    return cell.image.Get(bit) ? text : "";
  };
  // Columns are five wide, so a cleared bit leaves a gap and the later words keep their places:
  // monitor and priority alone give "Moni", six blanks, "PrioA".
  return support::Format("%-5s%-5s%-5s", word(kHangerMonitorBit, "Moni"),
                         word(kHangerScanBit, "Scan"), word(kHangerPriorityBit, "PrioA"));
}

std::string EditCommonText(const Cell& cell) {
  // With the flag clear the cell shows blanks, whatever bytes the text's place still holds.
  const std::string text = support::PadText(
      cell.image.Get(kHasCommonText) ? cell.image.Get(kCommonText) : "", kNameLength);
  if (const auto typed = radio::TypeName(cell, text)) {
    cell.image.Set(kCommonText, *typed);
    // The flag has to follow the text: a typed line of blanks is stored but marked as no text.
    cell.image.Set(kHasCommonText, !support::Trim(*typed).empty());
  }
  return editor::FormatNameForDisplay(text);
}

}  // namespace

editor::Items<> KeyItems(const Document& document) {
  using namespace item;
  // The document is held by reference and must outlive the items. Its model is asked for at each
  // call, so a change of model needs no new items.
  const auto editKey = [&document](const Cell& cell) {
    return EditKey(cell, document.CurrentModel());
  };
  // An EmptyRow takes the id that follows the item above it, so that id must not be given to
  // another item.
  return {
      {{kFirstKey, kKeys.size}, 20, editKey, "043"},
      {kHanger, 20, EditHanger},
      EmptyRow(kHanger + 1, 20),
      {kOption54Bit7, 20, OnOff({0x054, 7})},
      {kBeepLevel, 20, radio::StepChoice{"m_blev", {0x041}}},
      {kBeepVolume, 20, BitChoice{"m_bvol", Bit{0x054, 6}}},
      {kHold55Bit2, 20, BitChoice{"m_phold", Bit{0x055, 2}}},
      {kChannelType, 20, BitChoice{"m_ctype", kUnbanked}},
      EmptyRow(kChannelType + 1, 20),
      {item::kCommonText, 20, EditCommonText},

      {kHangerMonitor, 6, OnOff(kHangerMonitorBit)},
      {kHangerScan, 6, OnOff(kHangerScanBit)},
      {kHangerPriority, 6, OnOff(kHangerPriorityBit)},
  };
}

}  // namespace zarn::series
