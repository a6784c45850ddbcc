/*
 * Builds the table for the DTMF memories, the user tones and the scan lists. Here one item covers
 * several rows, and the actions use the cell's row to find the memory, the description or the list
 * they are about. Some rows hold no value of their own: they show dashes or explanatory text in
 * place of an editor.
 */
#include "editor/dialogs/messages.h"
#include "radio/items/codes.h"
#include "radio/items/tones.h"
#include "radio/model/digits.h"
#include "support/text.h"
#include "variant/items/channel_items.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/items/names.h"
#include "varianta/model/normalise.h"
#include "varianta/model/records.h"
#include "varianta/model/user_tones.h"

namespace zarn::varianta {
namespace {

using radio::RealValue;
using radio::WindowEdge;

// Joins the functions that turn a code into a tone and store a frequency or window edge, so that
// the shared tone editor can work with this radio's coding.
constexpr radio::ToneCodec kToneCodec{ToneOfCode, StoreToneFrequency, StoreWindowEdge, " ****"};

// Of each field of the lines of "utone".
constexpr int kDescriptionLength = 11;

// A PMR radio may have fewer memories than the sheet has rows.
std::string EditDtmfRow(const Cell& cell) {
  // Rows count from 0, so with a count of 4 rows 0 to 3 can be edited and row 4 shows dashes.
  if (cell.row < DtmfCount(cell.image)) return variant::EditDtmfMemory(cell, cell.memory);
  // This field is never opened. It only serves to tell whether the key would have begun an edit,
  // so that other keys bring no message.
  const editor::Field field{.extra = std::string(radio::kDtmfCharacters) + "EF "};
  if (field.OpensOn(cell.key)) cell.tools.messages.Show("Rovdt");
  return support::Repeat('-', variant::dtmf::kLongest);
}

// The value in the first row, and a line of "utone" spread over the rows below it.
variant::Action Described(variant::Action value, int line) {
  return [edit = std::move(value), line](const Cell& cell) {
    if (cell.row == 0) return edit(cell);
    // Row 1 shows characters 0 to 10 of the line and row 2 characters 11 to 21: there `end` is 22
    // and the cut starts at 22 - 11.
    const int end = cell.row * kDescriptionLength;
    const std::string fields = support::FitText(cell.tools.texts.TextLine("utone", line), end);
    return "`f" + support::Trim(fields.substr(end - kDescriptionLength));
  };
}

std::string EditScanMode(const Cell& cell) {
  // This writes to the image on each call, whatever the key, and comes before the mode is read.
  ClearPlaneFlag(cell.image, cell.row);
  return variant::ScanMode{plane::kMode}(cell);
}

std::string EditScanListName(const Cell& cell) {
  return EditChannelText(cell, ScanListText(cell.row));
}

}  // namespace

// Both edge items work on the same windows; only `upper` tells them apart.
variant::Items ListItems() {
  using namespace item;
  return {
      {kDtmfMemory, 25, EditDtmfRow},
      {kDtmfTime, 9, RealValue{{0x05E}, 100}},

      {kUserTone, 6, radio::UserTone{kUserToneCodes, kUserToneWindows, kToneCodec}},
      {kLowerEdge, 6, WindowEdge{.windows = kUserToneWindows, .upper = false, .fitted = false}},
      {kUpperEdge, 6, WindowEdge{.windows = kUserToneWindows, .upper = true, .fitted = false},
       "144"},
      {kUserToneTime1, 8, Described(RealValue{{0x240}, 1000}, 0)},
      {kUserToneTime2, 8, Described(radio::EvenTime{{0x241}}, 1)},

      {kScanMode, 12, EditScanMode},
      {kScanListName, 8, Only(variant::Needs::kMulti, EditScanListName)},
      {kScanListOption, 3, radio::BitChoice{"m_onof2", Bit{12, 4}}},

      {212, 9, RealValue{{0x061}, 10}},
      {213, 9, RealValue{{0x062}, 10}},
      {214, 9},
      {215, 9, radio::OnOff({0x053, 3})},
  };
}

}  // namespace zarn::varianta
