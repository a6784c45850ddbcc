/*
 * Builds the table for the TX codes and also describes those codes to other sheets. The table's
 * actions work on the cell's own record, with the name found through the row. TxCodesOfImage hands
 * out two functions, a count and a description, with which an answer-back can offer the codes as
 * choices without knowing how they are stored.
 */
#include "radio/items/codes.h"
#include "radio/model/digits.h"
#include "support/text.h"
#include "varianta/ids.h"
#include "varianta/items/items.h"
#include "varianta/items/names.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

using radio::BitChoice;
using radio::HexDigit;
using radio::RealValue;
using variant::Needs;

std::string EditTxDigits(const Cell& cell) {
  return radio::FormatToneCode(cell, cell.memory.Sub(kCodeDigits));
}

std::string EditTxName(const Cell& cell) { return EditChannelText(cell, TxCodeText(cell.row)); }

// `index` counts from 0, as the rows of the sheet do.
std::string DescribeTxCode(const Cell& cell, int index) {
  // The group digit is a setting of the whole image and not of the code, so it is fetched
  // separately.
  const std::string digits = radio::ToneCodeText(cell.image.Sub(kTxCodes[index]).Sub(kCodeDigits),
                                                 0, cell.image.Get(radio::kGroupDigit));
  const std::string name = TextName(cell.image, PredefinedTextsOf(cell.tools.texts),
                                    cell.image.Get(TxCodeText(index).number));
  // Padding the digits to the longest code makes the names line up in a list.
  return support::PadText(digits, radio::kLongestCode) + " " + editor::FormatNameForDisplay(name);
}

}  // namespace

// Not TxCodeCount: an answer-back that holds a code's number shows it in an LMR radio too.
variant::TxCodes TxCodesOfImage() {
  // The count is worked out from the image at each use, since a change in the number of DTMF
  // memories changes how many TX codes there are.
  return {[](ConstMemory image) { return TxCodeCountBeside(DtmfCount(image)); }, DescribeTxCode};
}

variant::Items TxCodeItems() {
  using namespace item;
  // The digit flags and option A share byte 4 of the record, so editing one must keep the bits of
  // the other.
  return {
      {kTxDigits, 7, EditTxDigits},
      {kTxDigitFlags, 7, radio::DigitFlags{{4}, kCodeDigits}},
      {kTxName, 8, Only(Needs::kPmrMulti, EditTxName)},
      {kTxOptionA, 4, BitChoice{"m_onof2", Bit{4, 0}}},
      {kTxOptionB, 3, Only(Needs::kPmrMulti, BitChoice{"m_onof2", tx_code::kMultiOption})},
      {kTxOptionC, 3, BitChoice{"m_onof2", Bit{6, 6}}},

      {71, 8, RealValue{{0x05C}, 100}},
      {72, 8, RealValue{{0x058}, 100}, "Hlink"},
      {73, 8, RealValue{{0x059}, 100}, "Hlink"},
      {74, 8, RealValue{{0x05A}, 100}, "Hlink"},
      {75, 8, RealValue{{0x05D}, 100}, "Hlink"},
      {76, 8, RealValue{kTxCodeTime, 10}},
      {77, 8, Only(Needs::kPmrMulti, radio::DigitFlags{{0x04A}})},
      {78, 8, HexDigit{radio::kGroupDigit, 14}, "Hspt"},
      {79, 8, HexDigit{kSpecialDigit1, 14}, "Hspt"},
      {80, 8, HexDigit{kSpecialDigit2, 15}, "Hspt"},
      {81, 8, radio::OnOff(kTxCodeOption)},
  };
}

}  // namespace zarn::varianta
