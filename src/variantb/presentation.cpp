/*
 * Decides what edition B shows around its sheets. The model and the maker mode pick the sheets on
 * offer, the item under the cursor picks a hint page, and a stored setting picks the desktop's
 * pattern from the text file. LimitBackground has to put that setting in range before PaintDesktop
 * makes a text name of it.
 */
#include "variantb/presentation.h"

#include <algorithm>
#include <array>

#include "screen/markup.h"
#include "support/decimal.h"
#include "support/format.h"
#include "variantb/ids.h"
#include "variantb/profile.h"

namespace zarn::variantb {
namespace {

using support::Count;

// The two systems are matched against the model; kToMaker depends on the maker mode instead,
// whatever the system.
enum class Offered { kAlways, kToLmr, kToPmr, kToMaker };

struct DataSheet {
  editor::SheetId sheet;
  char hotKey;
  Offered offered = Offered::kAlways;
};

// In the order of the lines of "m_t_sc".
constexpr std::array<DataSheet, 11> kDataSheets{{
    {sheet::kChannels, 'M'},
    {sheet::kKeys, 'K'},
    {sheet::kDtmfMemories, 'D'},
    {sheet::kSquelchTones, 'O'},
    {sheet::kScanLists, 'S'},
    {sheet::kTwoToneCodes, '2', Offered::kToLmr},
    {sheet::kRxCodes, 'R', Offered::kToPmr},
    {sheet::kTxCodes, 'T', Offered::kToPmr},
    {sheet::kUserTones, 'U', Offered::kToPmr},
    {sheet::kCommon, 'C'},
    {sheet::kMaker, 'V', Offered::kToMaker},
}};

// Repeats the lines across and down. One without a visible character counts as a blank.
screen::Canvas TiledPattern(screen::Screen& screen, const std::vector<std::string>& lines,
                            const screen::ColourRecord& colours) {
  const support::Size size = screen.Extent();
  screen::Canvas pattern(size, {' ', colours.WindowAttr()});
  const screen::WindowPtr row =
      screen.CreateWindow({{0, 0, size.width, 1}, {size.width, 1}}, colours);
  // With no row window or no lines the canvas stays blank in the window's colour.
  for (int y = 0; row && !lines.empty() && y < size.height; ++y) {
    const std::string& line = lines[y % Count(lines)];
    // At least 1, since the length divides below. A line of three visible characters fills columns
    // 0, 3, 6 and so on with its first cell, colours included.
    const int length = support::Limit(screen::VisibleLength(line), 1, size.width - 1);
    row->ClearWindow();
    row->PutLine({0, 0}, line);
    for (int x = 0; x < size.width; ++x) pattern.Put({x, y}, row->Buffer().At({x % length, 0}));
  }
  return pattern;
}

}  // namespace

std::vector<editor::SheetOrderEntry> Presentation::SheetOrderList() const {
  const Offered system = CurrentModel().pmr ? Offered::kToPmr : Offered::kToLmr;
  std::vector<editor::SheetOrderEntry> order;
  for (int line = 0; line < Count(kDataSheets); ++line) {
    const auto& [id, hotKey, offered] = kDataSheets[line];
    if (offered == Offered::kAlways || offered == system ||
        (offered == Offered::kToMaker && MakerMode())) {
      order.push_back({id, Texts().TextLine("m_t_sc", line), hotKey});
    }
  }
  return order;
}

std::vector<std::string> Presentation::StatusLines() const {
  return {VersionLine(), ModelLine(), " " + CommentText()};
}

std::optional<int> Presentation::ItemHintPage(editor::ItemId id) const {
  switch (id) {
    case item::kMarks: return hint::kMarks;
    case item::kRxFrequency: return hint::kRxFrequency;
    case item::kTxFrequency: return hint::kTxFrequency;
    // A multi model has a page of its own for scan membership; the others share the one for rows
    // of bits.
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

void Presentation::PaintDesktop(screen::Screen& screen) const {
  const auto& lines = Texts().Lines(support::Format("bg%d", Settings().Get(kBackgroundSetting)));
  screen.PaintDesktop(TiledPattern(screen, lines, Settings().Record(editor::Colours::kSheets)));
}

void LimitBackground(editor::Settings& settings, const editor::TextFile& texts) {
  const int pattern = settings.Get(kBackgroundSetting);
  // Valid numbers start at 0: with a "bgnum" of 4, 3 stays, while 4 and -1 become 0. A count of 0
  // also leaves 0.
  if (pattern < 0 || pattern >= support::LeadingInteger(texts.Text("bgnum"))) {
    settings.Set(kBackgroundSetting, 0);
  }
}

}  // namespace zarn::variantb
