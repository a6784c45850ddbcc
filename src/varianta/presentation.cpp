/*
 * Answers the editor's questions about what surrounds the sheets: their order and hot keys, the
 * status panel, the hint page for an item and the help variants. The model, maker mode and
 * extended text state are looked up at each call and not kept, so the answers follow the document
 * as it changes.
 */
#include "varianta/presentation.h"

#include <span>

#include "editor/panels/panels.h"
#include "support/arithmetic.h"
#include "support/format.h"
#include "varianta/ids.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {
namespace {

struct DataSheet {
  editor::SheetId sheet;
  char hotKey;
};

// In the order of the lines of "m_t_scL" and "m_t_scP". The last is offered only in maker mode.
constexpr DataSheet kLmrSheets[] = {{sheet::kChannels, 'M'},     {sheet::kKeys, 'K'},
                                    {sheet::kDtmfMemories, 'D'}, {sheet::kScanLists, 'S'},
                                    {sheet::kRxCodes, '2'},      {sheet::kCommon, 'C'},
                                    {sheet::kMaker, 'V'}};
constexpr DataSheet kPmrSheets[] = {
    {sheet::kChannels, 'M'},  {sheet::kKeys, 'K'},    {sheet::kDtmfMemories, 'D'},
    {sheet::kScanLists, 'S'}, {sheet::kRxCodes, 'R'}, {sheet::kTxCodes, 'T'},
    {sheet::kUserTones, 'U'}, {sheet::kCommon, 'C'},  {sheet::kMaker, 'V'}};

// Empty only when the extended area is absent; kTables and kOther both show their label in
// brackets.
std::string ExtendedLabel(ConstMemory image) {
  if (ExtendedTextState(image) == ExtendedText::kAbsent) return {};
  return "[" + variant::PanelText(image.Get(kExtendedLabel)) + "]";
}

}  // namespace

std::vector<editor::SheetOrderEntry> Presentation::SheetOrderList() const {
  const bool pmr = CurrentModel().pmr;
  const auto sheets = pmr ? std::span<const DataSheet>(kPmrSheets) : kLmrSheets;
  std::vector<editor::SheetOrderEntry> order;
  for (int line = 0; line < support::Count(sheets); ++line) {
    order.push_back({sheets[line].sheet, Texts().TextLine(pmr ? "m_t_scP" : "m_t_scL", line),
                     sheets[line].hotKey});
  }
  // The entry is dropped by position, so kMaker must stay last in both tables: outside maker mode
  // 7 entries become 6 for LMR, and 9 become 8 for PMR.
  if (!MakerMode()) order.pop_back();
  return order;
}

std::vector<std::string> Presentation::StatusLines() const {
  return {VersionLine(), ModelLine(ExtendedLabel(image_)),
          support::Format(Texts().TextLine("version", 2), CommentText())};
}

std::optional<int> Presentation::ItemHintPage(editor::ItemId id) const {
  switch (id) {
    case item::kMarks: return hint::kMarks;
    case item::kRxFrequency: return hint::kRxFrequency;
    case item::kTxFrequency: return hint::kTxFrequency;
    // Only a multi model has a separate page for this item; the others share the bit row page.
    case item::kScanMembership: return CurrentModel().multi ? hint::kScanMembership : hint::kBitRow;
    case item::kTxCode1:
    case item::kTxCode2:
    case item::kTxCode3: return hint::kTxCode;
    case item::kChannelRxCodes:
    case item::kTxDigitFlags:
    case item::kAllTxDigitFlags:
    case item::kAllRxDigitFlags: return hint::kBitRow;
    case item::kRxDigits: return hint::kRxDigits;
    default: return std::nullopt;
  }
}

// The base class's list is kept and extended at the front. Both a multi model and the text tables
// are needed, so tables alone add nothing.
std::vector<std::string> Presentation::HelpSuffixes() const {
  std::vector<std::string> suffixes = variant::Presentation::HelpSuffixes();
  if (CurrentModel().multi && HasTextTables(image_)) suffixes.insert(suffixes.begin(), "C1");
  return suffixes;
}

void Presentation::PaintDesktop(screen::Screen& screen) const {
  screen.PaintDesktop(editor::DesktopCell(Texts()));
}

}  // namespace zarn::varianta
