// The sheets of selective calling: two-tone codes in an LMR radio, five-tone codes in a PMR radio.
#include "radio/sheet_labels.h"
#include "series/ids.h"
#include "series/model/work_record.h"
#include "series/sheet_table.h"
#include "support/text.h"

namespace zarn::series {
namespace {

namespace key = platform::key;
using editor::ColumnRange;
using editor::ItemPerRow;
using editor::LayoutKind;
using editor::SheetDescriptor;
using radio::BetweenGaps;
using radio::WithGaps;

// The last word of a table's item list from which Down leads to the left of the two sheets below.
constexpr int kLastAboveTwoToneTimes = 8;
// Counts words of the item list of kRxCodes, gaps included, so it has to be counted again when
// columns are added ahead of it.
constexpr int kLastAboveRxSettings = 7;

// The group call has neither tones nor a code, and its row says so in their place.
auto GroupRowItems(int groupRow) {
  // Gives a function that swaps items in one row and leaves the others as they are. In the group
  // row both tone columns become the same item, and the code column becomes its own. One function
  // serves both tables, as the two-tone table has no kRxCode and the five-tone table has no tones.
  // The row number is held by value, since the function is used after this call has ended.
  return [groupRow](editor::ItemId id, int row) -> editor::ItemId {
    if (row != groupRow) return id;
    if (id == item::kToneA || id == item::kToneB) return item::kGroupTones;
    return id == item::kRxCode ? item::kGroupCode : id;
  };
}

}  // namespace

// A table with two smaller sheets below it. Down leaves the table for the left or the right one
// depending on the column, and Right and Left join the two.
std::vector<SheetDescriptor> TwoToneSheets() {
  using namespace item;
  // The two ranges meet without a gap or an overlap: words up to 8 belong to the left sheet, words
  // from 9 on to the right one. The Up links carry the same ranges, so the way back leads to the
  // half of the table that lies above.
  constexpr ColumnRange kLeft{.last = kLastAboveTwoToneTimes};
  constexpr ColumnRange kRight{.first = kLastAboveTwoToneTimes + 1};
  // Static, because the remapItem function below uses the array without capturing it, long after
  // this call has returned. The order is that of the rows: row 0 is kTime123 and row 1 is kTime60.
  // The number of rows is taken from the array, which keeps the index given to at within its five
  // entries.
  static constexpr std::array kTimes{kTime123, kTime60, kTime6F, kTime72, kTime6E};
  return {
      {.id = sheet::kTwoToneCodes,
       .layout = LayoutKind::kTable,
       .place = {13, 8},
       .rows = kTwoToneEntries,
       .headerLines = 2,
       .items = WithGaps({kToneA, kToneB, kGroupCall, kTwoToneName, kBell, kTwoToneAnswerBack,
                          kRxOptionB, kCallBeep, kRxOptionC, kStun, kCallScan}),
       .hintPage = hint::kData,
       .links = {{key::kDown, sheet::kTwoToneTimes, kLeft},
                 {key::kDown, sheet::kTwoToneEncoder, kRight}},
       .remapItem = GroupRowItems(kTwoToneEntries - 1),
       .rowLabel = [](int row) { return radio::RxCodeLabel(row, kTwoToneEntries); },
       .corner = radio::CodeCorner},
      {.id = sheet::kTwoToneTimes,
       .place = {12, 16},
       .rows = support::Count(kTimes),
       .headerLines = 1,
       .items = {-18, kTimes.front()},
       .title = "SrxcomL",
       .hintPage = hint::kData,
       .follows = sheet::kTwoToneCodes,
       .links = {{key::kUp, sheet::kTwoToneCodes, {}, kLeft},
                 {key::kRight, sheet::kTwoToneEncoder}},
       .remapItem = [](editor::ItemId, int row) { return kTimes.at(row); }},
      {.id = sheet::kTwoToneEncoder,
       .place = {44, 16},
       .rows = 5,
       .headerLines = 1,
       .items = {-19, kKindOfCall},
       .title = "Senc2t",
       .hintPage = hint::kData,
       .follows = sheet::kTwoToneTimes,
       .links = {{key::kUp, sheet::kTwoToneCodes, {}, kRight}, {key::kLeft, sheet::kTwoToneTimes}},
       .remapItem = ItemPerRow},
  };
}

// Built like the two-tone sheets, but with ItemPerRow for both lower sheets, so their three items
// each follow from the first id. The last entry of the table is the group call; GroupRowItems gets
// its row as the count less 1, and RxCodeLabel gets the count itself.
std::vector<SheetDescriptor> RxCodeSheets() {
  using namespace item;
  // With 7 as the last word on the left, Down from word 7 leads to the settings and from word 8 to
  // the times.
  constexpr ColumnRange kLeft{.last = kLastAboveRxSettings};
  constexpr ColumnRange kRight{.first = kLastAboveRxSettings + 1};
  return {
      {.id = sheet::kRxCodes,
       .layout = LayoutKind::kTable,
       .place = {7, 8},
       .rows = kDecodeEntries.count,
       .headerLines = 2,
       .items = BetweenGaps({kRxCode, kRxCodeName, kBell, kRxOptionA, kAnswerBack, kRxOptionB,
                             kCallBeep, kRxOptionC, kAudioMode, kStun, kCallScan}),
       .hintPage = hint::kData,
       .links = {{key::kDown, sheet::kRxSettings, kLeft}, {key::kDown, sheet::kRxTimes, kRight}},
       .remapItem = GroupRowItems(kDecodeEntries.count - 1),
       .rowLabel = [](int row) { return radio::RxCodeLabel(row, kDecodeEntries.count); },
       .corner = radio::CodeCorner},
      {.id = sheet::kRxSettings,
       .place = {3, 18},
       .rows = 3,
       .items = {-18, kTime5C},
       .title = "SrxcomP0",
       .hintPage = hint::kData,
       .follows = sheet::kRxCodes,
       .links = {{key::kUp, sheet::kRxCodes, {}, kLeft}, {key::kRight, sheet::kRxTimes}},
       .remapItem = ItemPerRow},
      {.id = sheet::kRxTimes,
       .place = {33, 18},
       .rows = 3,
       .items = {-18, kTime6F},
       .title = "SrxcomP1",
       .hintPage = hint::kData,
       .follows = sheet::kRxSettings,
       .links = {{key::kUp, sheet::kRxCodes, {}, kRight}, {key::kLeft, sheet::kRxSettings}},
       .remapItem = ItemPerRow},
  };
}

// Gives two pairs, each a table with a sheet to its right. The transmit codes have no group row,
// so they need neither GroupRowItems nor the label function of the receive codes.
std::vector<SheetDescriptor> TxCodeAndUserToneSheets(const editor::TextFile& texts) {
  using namespace item;
  // Looks the text up at each call and takes the choice with the number of the row, so the choices
  // must stand in the order of the formats.
  const auto formatName = [&texts](int row) {
    return " `h" + support::ChoiceText(texts.Text("m_t5form"), row);
  };
  // The links between user tones and format times keep the row when the cursor crosses over. They
  // name their fields because they skip the column ranges that the other links give by position.
  return {
      {.id = sheet::kTxCodes,
       .layout = LayoutKind::kTable,
       .place = {5, 8},
       .rows = kCodeEntries.count,
       .headerLines = 2,
       .items = BetweenGaps(
           {kTxCode, kTxCodeFlags, kTxCodeName, kTxOptionA, kTxOptionB, kTxOptionC, kTxOptionD}),
       .hintPage = hint::kData,
       .links = {{key::kRight, sheet::kTxSettings}},
       .rowLabel = radio::CodeLabel,
       .corner = radio::CodeCorner},
      {.id = sheet::kTxSettings,
       .place = {48, 8},
       .rows = 11,
       .headerLines = 2,
       .items = {-22, kTime5D},
       .title = "Stxcom",
       .hintPage = hint::kData,
       .follows = sheet::kTxCodes,
       .links = {{key::kLeft, sheet::kTxCodes}},
       .remapItem = ItemPerRow},
      {.id = sheet::kUserTones,
       .layout = LayoutKind::kTable,
       .place = {12, 8},
       .rows = kToneWords.count,
       .headerLines = 2,
       .items = {-1, kDigitTone, -2, kLowestAccepted, -1, kHighestAccepted, -1},
       .hintPage = hint::kData,
       .labelWidth = 4,
       .links = {{.key = key::kRight, .target = sheet::kFormatTimes, .keepsRow = true}},
       .rowLabel = radio::ToneLabel,
       .corner = radio::ToneCorner},
      {.id = sheet::kFormatTimes,
       .layout = LayoutKind::kLabelled,
       .place = {48, 8},
       .rows = kStandardFormats,
       .headerLines = 2,
       .items = BetweenGaps({kFormatTimeA, kFormatTimeB, kFormatTimeC}),
       .title = "Sutcom",
       .hintPage = hint::kData,
       .follows = sheet::kUserTones,
       .links = {{.key = key::kLeft, .target = sheet::kUserTones, .keepsRow = true}},
       .rowLabel = formatName},
  };
}

}  // namespace zarn::series
