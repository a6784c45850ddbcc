/*
 * Describes the data sheets as one flat table for the editor. Each group function builds one sheet
 * or a linked pair, and SheetTable joins the groups. The table is built once, so what depends on
 * the model or the data is left to functions such as adjust, record and remapItem, which capture
 * the image and read it when they are called. In the item lists a negative number is a gap and a
 * positive one an item.
 */
#include "varianta/sheet_table.h"

#include "radio/sheet_labels.h"
#include "variant/sheets.h"
#include "varianta/ids.h"
#include "varianta/model/records.h"
#include "varianta/model/texts.h"

namespace zarn::varianta {
namespace {

namespace key = platform::key;
using editor::ItemId;
using editor::LayoutKind;
using editor::SheetDescriptor;
using SheetList = std::vector<SheetDescriptor>;
using namespace item;

constexpr int kLmrRxSettings = 2;
constexpr int kPmrRxSettings = 4;
constexpr int kGapBehindRxOption = 6;

std::vector<int> ChannelColumns(bool pmr) {
  std::vector<ItemId> columns{kMarks,   kRxFrequency, kTxFrequency,    kRxTone,
                              kTxTone,  kChannelName, kChannelOptionA, kChannelOptionB,
                              kRfPower, kLockout,     kScanMembership};
  if (pmr) {
    // This needs the ids from kMonitorAction to kChannelRxCodes to be consecutive and in column
    // order; a new id between them becomes a column.
    for (ItemId id = kMonitorAction; id <= kChannelRxCodes; ++id) columns.push_back(id);
  } else {
    columns.insert(columns.end(), {kAutoReset, kChannelOptionC, kLogIn, kChannelMode});
  }
  return radio::WithGaps(columns);
}

// PMR has nine columns here and LMR seven: LMR has no digits and no audio column, and uses its own
// name and answer-back items.
std::vector<int> RxCodeColumns(ConstMemory image) {
  std::vector<int> words = image.Get(kPmr)
                               ? radio::WithGaps({kRxDigits, kRxNameOrId, kRxLed, kAnswerBack,
                                                  kRxBeep, kRxOptionA, kRxAudio, kRxStun, kRxScan})
                               : radio::WithGaps({kRxName, kRxLed, kLmrAnswerBack, kRxBeep,
                                                  kRxOptionA, kRxStun, kRxScan});
  words.insert(words.begin(), -1);
  // Added after WithGaps has run, so this column has to bring its own gap.
  if (ExtendedTextState(image) == ExtendedText::kOther) {
    words.insert(words.end(), {kRxOptionB, -kGapBehindRxOption});
  }
  return words;
}

SheetList ChannelSheet(Memory image, const radio::ChannelGuard& guard) {
  // The columns go in first, so ShapeChannelSheet receives a shape whose items already suit the
  // current model.
  const auto adjust = [image](SheetDescriptor& shape) {
    shape.items = ChannelColumns(image.Get(kPmr));
    variant::ShapeChannelSheet(shape, image, ModelOf(image));
  };
  return {
      {.id = sheet::kChannels,
       .layout = LayoutKind::kTable,
       .place = {5, 8},
       .headerLines = 2,
       .colours = editor::Colours::kMainSheet,
       .firstColumn = 2,
       .adjust = adjust,
       .record = [image](int row) { return image.Sub(ChannelRecordAt(image, row)); },
       .guard = guard,
       .rowLabel = [image](int row) { return variant::ChannelLabel(image, ModelOf(image), row); },
       .corner = [image](int row) { return variant::ChannelCorner(image, ModelOf(image), row); }}};
}

// A sheet of one column, whose rows are consecutive items behind their labels.
struct SettingsSheet {
  editor::SheetId id;
  support::Point place;
  int labelWidth;
  ItemId firstItem;
  std::string title;

  // Only one item is listed, and editor::ItemPerRow derives the others from the row, so the ids
  // from firstItem on must be consecutive: 12 rows from kFirstKey take kFirstKey to kFirstKey +
  // 11.
  SheetDescriptor Describe(int rows, int headerLines) const {
    return {.id = id,
            .place = place,
            .rows = rows,
            .headerLines = headerLines,
            .items = {-labelWidth, firstItem},
            .title = title,
            .hintPage = hint::kData,
            .remapItem = editor::ItemPerRow};
  }
};

// Works on its own copies and overwrites their links, so links already set in a descriptor passed
// in are lost. The right sheet follows the left one, and the arrow keys lead both ways.
SheetList Beside(SheetDescriptor left, SheetDescriptor right, bool keepsRow = false) {
  left.links = {{.key = key::kRight, .target = right.id, .keepsRow = keepsRow}};
  right.links = {{.key = key::kLeft, .target = left.id, .keepsRow = keepsRow}};
  right.follows = left.id;
  return {left, right};
}

SheetList Stacked(SheetDescriptor upper, SheetDescriptor lower) {
  upper.links = {{key::kDown, lower.id}};
  lower.links = {{key::kUp, upper.id}};
  lower.follows = upper.id;
  return {upper, lower};
}

SheetList SettingsPair(int rows, const SettingsSheet& left, const SettingsSheet& right) {
  return Beside(left.Describe(rows, 1), right.Describe(rows, 1));
}

// The title is left to adjust because it depends on the model in the image. Sheet row 0 shows
// DtmfEntryAt(1), so an argument of 0 is never used here.
SheetList DtmfSheets(Memory image) {
  const auto adjust = [image](SheetDescriptor& shape) {
    shape.title = image.Get(kPmr) ? "SdtmfP" : "SdtmfL";
  };
  return Stacked({.id = sheet::kDtmfMemories,
                  .place = {20, 8},
                  .rows = kDtmfMemories.count,
                  .headerLines = 1,
                  .items = {-12, kDtmfMemory},
                  .hintPage = hint::kData,
                  .adjust = adjust,
                  .record = [image](int row) { return image.Sub(DtmfEntryAt(row + 1)); }},
                 SettingsSheet{sheet::kDtmfTime, {20, 18}, 15, kDtmfTime, "Sdtcom"}.Describe(1, 0));
}

// The number of code rows comes from the image through adjust, while the settings beside them keep
// 11 rows.
SheetList TxCodeSheets(Memory image) {
  return Beside(
      {.id = sheet::kTxCodes,
       .layout = LayoutKind::kTable,
       .place = {6, 8},
       .headerLines = 2,
       .items = {-1, kTxDigits, -1, kTxDigitFlags, -1, kTxName, -1, kTxOptionA, -1, kTxOptionB, -1,
                 kTxOptionC, -1},
       .hintPage = hint::kData,
       .adjust = [image](SheetDescriptor& shape) { shape.rows = TxCodeCount(image); },
       .record = [image](int row) { return image.Sub(kTxCodes[row]); },
       .rowLabel = radio::CodeLabel,
       .corner = radio::CodeCorner},
      SettingsSheet{sheet::kTxSettings, {47, 8}, 22, kFirstTxSetting, "Stxcom"}.Describe(11, 2));
}

SheetList RxCodeSheets(Memory image) {
  const auto adjust = [image](SheetDescriptor& shape) {
    shape.rows = RxCodeCount(image);
    shape.items = RxCodeColumns(image);
  };
  // The last row takes the group digits in place of ordinary ones: with 8 codes that is row 7. An
  // LMR sheet has no kRxDigits column, so nothing is swapped there.
  const auto remap = [image](ItemId id, int row) -> ItemId {
    return id == kRxDigits && row == RxCodeCount(image) - 1 ? kGroupDigits : id;
  };
  // The row count of 0 stands only until adjust sets it together with the title. The remapItem
  // that Describe gives is replaced below as well.
  SheetDescriptor settings =
      SettingsSheet{sheet::kRxSettings, {3, 18}, 17, kFirstRxSetting}.Describe(0, 0);
  settings.adjust = [image](SheetDescriptor& shape) {
    shape.rows = image.Get(kPmr) ? kPmrRxSettings : kLmrRxSettings;
    shape.title = image.Get(kPmr) ? "SrxcomP" : "SrxcomL";
  };
  // PMR counts up from the first item, over rows 0 to 3. LMR counts down from the last one: row 0
  // shows kLastRxSetting and row 1 the item before it.
  settings.remapItem = [image](ItemId first, int row) {
    return image.Get(kPmr) ? first + row : kLastRxSetting - row;
  };
  return Stacked(
      {.id = sheet::kRxCodes,
       .layout = LayoutKind::kTable,
       .place = {7, 8},
       .headerLines = 2,
       .hintPage = hint::kData,
       .adjust = adjust,
       .remapItem = remap,
       .record = [image](int row) { return image.Sub(RxCodeEntryAt(image, row)); },
       .rowLabel = [image](int row) { return radio::RxCodeLabel(row, RxCodeCount(image)); },
       .corner = radio::CodeCorner},
      settings);
}

// The one pair that asks to keep the row when the user moves across. Neither sheet needs the
// image, as the layout is the same for every model.
SheetList UserToneSheets() {
  return Beside({.id = sheet::kUserTones,
                 .layout = LayoutKind::kTable,
                 .place = {12, 8},
                 .rows = kUserToneCodes.count,
                 .headerLines = 2,
                 .items = {-1, kUserTone, -2, kLowerEdge, -1, kUpperEdge, -1},
                 .hintPage = hint::kData,
                 .labelWidth = 4,
                 .rowLabel = radio::ToneLabel,
                 .corner = radio::ToneCorner},
                {.id = sheet::kUserToneTimes,
                 .layout = LayoutKind::kLabelled,
                 .place = {48, 8},
                 .rows = 9,
                 .headerLines = 2,
                 .items = {-1, kUserToneTime1, -1, kUserToneTime2, -1},
                 .title = "Sutcom",
                 .hintPage = hint::kData},
                true);
}

// Each row's record is one entry of kScanListPlanes, and the row count comes from the same table,
// so the two stay in step.
SheetList ScanSheets(Memory image) {
  return Stacked(
      {.id = sheet::kScanLists,
       .layout = LayoutKind::kLabelled,
       .place = {29, 7},
       .rows = kScanListPlanes.count,
       .headerLines = 1,
       .items = {kScanMode, -1, kScanListName, -1, kScanListOption, -2},
       .title = "Ssclst",
       .hintPage = hint::kData,
       .record = [image](int row) { return image.Sub(kScanListPlanes[row]); },
       .rowLabel = radio::NumberedLabels("List")},
      SettingsSheet{sheet::kScanSettings, {22, 18}, 15, kFirstScanSetting, "Ssccom"}.Describe(4,
                                                                                              0));
}

}  // namespace

// All 17 sheets are defined whatever the model: one for the channels and eight pairs. The order
// here is not the one offered to the user, which Presentation gives by sheet id; for LMR it leaves
// out kTxCodes and kUserTones.
std::vector<SheetDescriptor> SheetTable(Memory image, const radio::ChannelGuard& guard) {
  const SheetList chains[] = {
      ChannelSheet(image, guard),
      SettingsPair(12, {sheet::kKeys, {2, 7}, 17, kFirstKey, "Skey0"},
                   {sheet::kBeeps, {41, 7}, 17, kFirstBeepSetting, "Skey1"}),
      DtmfSheets(image),
      TxCodeSheets(image),
      RxCodeSheets(image),
      UserToneSheets(),
      ScanSheets(image),
      SettingsPair(13, {sheet::kCommon, {4, 7}, 22, kFirstCommonSetting, "Scom0"},
                   {sheet::kAccess, {44, 7}, 22, kFirstAccessSetting, "Scom1"}),
      SettingsPair(11, {sheet::kMaker, {7, 7}, 22, kFirstMakerValue, "Smaker0"},
                   {sheet::kMakerMore, {41, 7}, 21, kFirstFurtherMakerValue, "Smaker1"}),
  };
  SheetList table;
  for (const SheetList& chain : chains) table.insert(table.end(), chain.begin(), chain.end());
  return table;
}

}  // namespace zarn::varianta
