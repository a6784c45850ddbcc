/*
 * Describes each data sheet of edition B as a table entry: its place, rows, items, the keys that
 * lead to its neighbours, and callbacks that find a row's record or label. SheetTable joins the
 * groups into one list, which holds the sheets of both systems whatever the model; which of them
 * are offered is decided in Presentation. What can change with the image is worked out in
 * callbacks, while the two-tone and five-tone code tables are built for one fixed system. Side
 * sheets name the sheet they follow and link back to it.
 */
#include "variantb/sheet_table.h"

#include "editor/sheets/sheet.h"
#include "radio/model/channel_shift.h"
#include "radio/sheet_labels.h"
#include "support/format.h"
#include "support/text.h"
#include "variant/sheets.h"
#include "variantb/ids.h"
#include "variantb/items/items.h"
#include "variantb/model/records.h"

namespace zarn::variantb {
namespace {

namespace key = platform::key;
using editor::ItemId;
using editor::LayoutKind;
using editor::SheetDescriptor;
using radio::kBankSize;
using radio::WithGaps;
using Sheets = std::vector<SheetDescriptor>;

// Used in place of the image's model for sheets that are offered to one system only, so that their
// row count is right even if the image holds the other system when the table is built.
constexpr Model kLmrModel{};
constexpr Model kPmrModel{.pmr = true};

// In words of the two-tone codes' item list, gaps included: the tones, the group call and the name
// stand above the receiving times, LED to Scan above the call settings. Up from the times comes
// back no further right than the name; up from the call settings, onto the gap before LED at
// least, which the cursor leaves for LED.
constexpr int kLastAboveTwoToneSettings = 7;
constexpr int kLastBelowTwoToneCodes = 6;

// A sheet of one column whose rows are consecutive items, with their names in the gap before them.
SheetDescriptor Settings(SheetDescriptor sheet) {
  // The descriptor lists only the first item and the row gives the others, so the item numbers of
  // such a sheet must stay consecutive. This replaces a mapping set by the caller; a sheet that
  // needs its own must not go through here.
  sheet.remapItem = editor::ItemPerRow;
  return sheet;
}

std::function<Memory(int)> RowsOf(Memory image, Table table) {
  // Image and table are captured by value, since the function is called long after RowsOf has
  // returned.
  return [=](int row) { return image.Sub(table[row]); };
}

std::vector<int> ChannelColumns(Model model) {
  using namespace item;
  // These columns come first on both systems. Login and auto reset are in both lists below but at
  // different places, so they cannot simply be moved up here.
  std::vector<ItemId> columns{kMarks,   kRxFrequency, kTxFrequency,    kRxTone,
                              kTxTone,  kChannelName, kChannelOptionA, kChannelOptionB,
                              kRfPower, kLockout,     kScanMembership};
  if (model.pmr) {
    columns.insert(columns.end(), {kMonitorAction, kUpDownAction, kAudibleA, kAudibleB, kLogin,
                                   kAutoReset, kChannelMode, kToneFormat, kTxCode1, kTxCode2,
                                   kTxCode3, kIdPosition, kChannelRxCodes});
  } else {
    columns.insert(columns.end(), {kAutoReset, kChannelTwoTone, kLogin});
  }
  return WithGaps(columns);
}

bool InTrunkingBank(ConstMemory image, int channel) {
  // The general unbanked flag overrules the flags of the single banks, which may still be set
  // beneath it.
  return !image.Get(variant::kUnbanked) && image.Get(BankTrunkFlag(channel / kBankSize));
}

// The labels of a trunking bank spell its name from the top down.
std::string ChannelLabel(ConstMemory image, int row) {
  const Model model = ModelOf(image);
  if (!InTrunkingBank(image, row)) return variant::ChannelLabel(image, model, row);
  // The padding gives each row of the bank a character to index; it shows as dots on a multi model
  // and as blanks on the others. The bank's first row is labelled S and 1, its second m and 2.
  const std::string name = support::PadText("SmarTrunk", kBankSize, model.multi ? '.' : ' ');
  return support::Format("`i%c`h%2d", name[row % kBankSize], row % kBankSize + 1);
}

std::string ChannelCorner(ConstMemory image, int row) {
  const Model model = ModelOf(image);
  // Only a multi model with the cursor in a trunking bank gets the corner below; its number counts
  // from 1, so rows of bank 0 show 1T. The row here is the cursor's, so the corner can change as
  // the cursor moves between banks.
  if (!model.multi || !InTrunkingBank(image, row)) return variant::ChannelCorner(image, model, row);
  return support::Format("`iBnk\n`i %dT", row / kBankSize + 1);
}

Sheets ChannelSheets(Memory image, const radio::ChannelGuard& guard) {
  // The channel callbacks hold the image and not a model, so that columns, labels and corner
  // follow the model bits at the time of each call. The channel sheet alone carries the guard.
  // Scan lists and scan settings lie side by side, and moving between them keeps the row.
  return {
      {.id = sheet::kChannels,
       .layout = LayoutKind::kTable,
       .place = {5, 8},
       .headerLines = 2,
       .colours = editor::Colours::kMainSheet,
       .firstColumn = 2,
       .adjust =
           [image](SheetDescriptor& shape) {
             // The columns depend on the system, so they are rebuilt here instead of being listed
             // in the descriptor. They are set before the shared shaping, which receives the sheet
             // with its items in place.
             shape.items = ChannelColumns(ModelOf(image));
             variant::ShapeChannelSheet(shape, image, ModelOf(image));
           },
       .record = [image](int row) { return image.Sub(ChannelEntryAt(row)); },
       .guard = guard,
       .rowLabel = [image](int row) { return ChannelLabel(image, row); },
       .corner = [image](int row) { return ChannelCorner(image, row); }},
      {.id = sheet::kSquelchTones,
       .layout = LayoutKind::kLabelled,
       .place = {35, 9},
       .rows = kToneCodePairs.count,
       .headerLines = 2,
       .items = {-1, item::kTableRxTone, -1, item::kTableTxTone, -1},
       .title = "Sctch",
       .record = RowsOf(image, kToneCodePairs),
       .rowLabel = radio::NumberedLabels("Tone")},
      {.id = sheet::kScanLists,
       .layout = LayoutKind::kLabelled,
       .place = {17, 9},
       .rows = kScanListPlanes.count,
       .headerLines = 2,
       .items = {item::kScanMode, -1, item::kScanListName, -1, item::kScanListOption, -2},
       .title = "Ssclst",
       .links = {{.key = key::kRight, .target = sheet::kScanSettings, .keepsRow = true}},
       .record = RowsOf(image, kScanListPlanes),
       .rowLabel = radio::NumberedLabels("List")},
      Settings({.id = sheet::kScanSettings,
                .place = {46, 9},
                .rows = 5,
                .headerLines = 2,
                .items = {-16, item::kFirstScanSetting},
                .title = "Ssccom",
                .follows = sheet::kScanLists,
                .links = {{.key = key::kLeft, .target = sheet::kScanLists, .keepsRow = true}}}),
  };
}

Sheets KeyAndDtmfSheets(Memory image) {
  // Keys and beeps form a pair side by side, joined by the right and left keys; the DTMF memories
  // and their times form one above the other, joined by down and up. A link works one way only, so
  // each sheet of a pair needs its own.
  return {
      Settings({.id = sheet::kKeys,
                .place = {2, 7},
                .rows = 13,
                .headerLines = 1,
                .items = {-17, item::kFirstKey},
                .title = "Skey0",
                .links = {{key::kRight, sheet::kBeeps}}}),
      Settings({.id = sheet::kBeeps,
                .place = {41, 7},
                .rows = 13,
                .headerLines = 1,
                .items = {-18, item::kFirstBeepSetting},
                .title = "Skey1",
                .follows = sheet::kKeys,
                .links = {{key::kLeft, sheet::kKeys}}}),
      {.id = sheet::kDtmfMemories,
       .place = {20, 8},
       .rows = kDtmfMemories.count,
       .headerLines = 1,
       .items = {-12, item::kDtmfDigits},
       .links = {{key::kDown, sheet::kDtmfTimes}},
       .adjust =
           [image](SheetDescriptor& shape) {
             // Only the title depends on the system; the rows and items are the same for both.
             shape.title = ModelOf(image).pmr ? "SdtmfP" : "SdtmfL";
           }},
      Settings({.id = sheet::kDtmfTimes,
                .place = {20, 18},
                .rows = 3,
                .items = {-15, item::kFirstDtmfTime},
                .title = "Sdtcom",
                .follows = sheet::kDtmfMemories,
                .links = {{key::kUp, sheet::kDtmfMemories}}}),
  };
}

// The last row of a table of RX codes is the group call's, which has neither digits nor tones.
SheetDescriptor RxCodeTable(Memory image, Model model, SheetDescriptor sheet) {
  sheet.layout = LayoutKind::kTable;
  sheet.rows = RxComRows(model);
  sheet.remapItem = [model](ItemId id, int row) -> ItemId {
    // Record 0 belongs to the group call but is shown last: in the four LMR rows, row 3 gives (3 +
    // 1) % 4 = 0, while row 0 gives record 1. In that row both tone columns lead to the same group
    // item, and columns without a group form keep their own.
    if (RxComIndex(model, row) != 0) return id;
    if (id == item::kFirstTone || id == item::kSecondTone) return item::kGroupTones;
    return id == item::kRxDigits ? item::kGroupDigits : id;
  };
  // Must use the same index as the mapping above, or the group call's items would work on another
  // code's record.
  sheet.record = [=](int row) { return image.Sub(kRxComRecords[RxComIndex(model, row)]); };
  sheet.rowLabel = [model](int row) { return radio::RxCodeLabel(row, RxComRows(model)); };
  // A corner given by the caller stays. The five-tone table relies on this, as its single header
  // line calls for a shorter caption.
  if (!sheet.corner) sheet.corner = radio::CodeCorner;
  return sheet;
}

Sheets TwoToneSheets(Memory image) {
  using namespace item;
  // The two down links split the columns without a gap: up to word 7 they lead to the receiving
  // times, from word 8 on to the call settings. The receiving times do not use Settings, because
  // their rows run backwards through the items: row 0 is the last setting and row 4 the one four
  // before it. The listed first item is ignored by that mapping, so a change of the row count also
  // changes which items appear.
  return {
      RxCodeTable(
          image, kLmrModel,
          {.id = sheet::kTwoToneCodes,
           .place = {13, 8},
           .headerLines = 2,
           .items = WithGaps({kFirstTone, kSecondTone, kGroupCall, kTwoToneName, kLed,
                              kTwoToneAnswerBack, kCallBeep, kRxOptionB, kStun, kRxScan}),
           .links = {{key::kDown, sheet::kTwoToneSettings, {.last = kLastAboveTwoToneSettings}},
                     {key::kDown, sheet::kTwoToneCall, {.first = kLastAboveTwoToneSettings + 1}}}}),
      {.id = sheet::kTwoToneSettings,
       .place = {9, 16},
       .rows = 5,
       .headerLines = 1,
       .items = {-18, kFirstRxSetting},
       .title = "SrxcomL",
       .follows = sheet::kTwoToneCodes,
       .links = {{.key = key::kUp,
                  .target = sheet::kTwoToneCodes,
                  .to = {.last = kLastBelowTwoToneCodes}},
                 {key::kRight, sheet::kTwoToneCall}},
       .remapItem = [](ItemId /*first*/, int row) { return kLastRxSetting - row; }},
      Settings({.id = sheet::kTwoToneCall,
                .place = {41, 16},
                .rows = 5,
                .headerLines = 1,
                .items = {-19, kFirstCallSetting},
                .title = "Senc2t",
                .follows = sheet::kTwoToneSettings,
                .links = {{.key = key::kUp,
                           .target = sheet::kTwoToneCodes,
                           .to = {.first = kLastAboveTwoToneSettings}},
                          {key::kLeft, sheet::kTwoToneSettings}}}),
  };
}

Sheets FiveToneCodeSheets(Memory image) {
  using namespace item;
  // The fixed PMR model gives nine rows of RX codes, the last for the group call. The TX codes are
  // shown in stored order, so they take their records straight from the table and need no mapping.
  // Each of the two tables has a settings sheet of its own, below the RX codes and to the right of
  // the TX codes.
  return {
      // A caption of one line, so that the five settings below fit a screen of 24 rows.
      RxCodeTable(image, kPmrModel,
                  {.id = sheet::kRxCodes,
                   .place = {7, 7},
                   .headerLines = 1,
                   .items = WithGaps({kRxDigits, kRxName, kLed, kRxOptionA, kAnswerBack, kCallBeep,
                                      kRxOptionB, kRxAudio, kStun, kRxScan}),
                   .title = "Srxcod",
                   .links = {{key::kDown, sheet::kRxSettings}},
                   .corner = [](int /*cursorRow*/) { return std::string("No."); }}),
      Settings({.id = sheet::kRxSettings,
                .place = {3, 17},
                .rows = 5,
                .items = {-18, kFirstRxSetting},
                .title = "SrxcomP",
                .follows = sheet::kRxCodes,
                .links = {{key::kUp, sheet::kRxCodes}}}),
      {.id = sheet::kTxCodes,
       .layout = LayoutKind::kTable,
       .place = {5, 8},
       .rows = kTxComRecords.count,
       .headerLines = 2,
       .items = {-1, kTxDigits, -1, kTxDigitFlags, -1, kTxName, -1, kTxOptionA, -1, kTxOptionB, -1,
                 kTxOptionC, -1, kTxOptionD, -1},
       .links = {{key::kRight, sheet::kTxSettings}},
       .record = RowsOf(image, kTxComRecords),
       .rowLabel = radio::CodeLabel,
       .corner = radio::CodeCorner},
      Settings({.id = sheet::kTxSettings,
                .place = {49, 8},
                .rows = 11,
                .headerLines = 2,
                .items = {-22, kFirstTxSetting},
                .title = "Stxcom",
                .follows = sheet::kTxCodes,
                .links = {{key::kLeft, sheet::kTxCodes}}}),
  };
}

Sheets UserToneSheets(const editor::TextFile& texts) {
  // The label callback keeps a reference to the texts, so they must outlive the table; in Program
  // they do, as the environment is declared before the editor. Each row of the times takes its
  // label from the choice of the same number in "m_5tf", which therefore needs nine choices in the
  // order of the rows.
  return {
      {.id = sheet::kUserTones,
       .layout = LayoutKind::kTable,
       .place = {12, 8},
       .rows = kToneWords.count,
       .headerLines = 2,
       .items = {-1, item::kUserTone, -2, item::kLowerEdge, -1, item::kUpperEdge, -1},
       .labelWidth = 4,
       .links = {{.key = key::kRight, .target = sheet::kFormatTimes, .keepsRow = true}},
       .rowLabel = radio::ToneLabel,
       .corner = radio::ToneCorner},
      {.id = sheet::kFormatTimes,
       .layout = LayoutKind::kLabelled,
       .place = {48, 8},
       .rows = 9,
       .headerLines = 2,
       .items = {-1, item::kFormatTimeA, -1, item::kFormatTimeB, -1, item::kFormatTimeC, -1},
       .title = "Sutcom",
       .follows = sheet::kUserTones,
       .links = {{.key = key::kLeft, .target = sheet::kUserTones, .keepsRow = true}},
       .rowLabel =
           [&texts](int row) { return " `h" + support::ChoiceText(texts.Text("m_5tf"), row); }},
  };
}

Sheets CommonSheets(Memory image, const editor::TextFile& texts) {
  // The optional rows of the access sheet are decided by a flag read from the image at each call,
  // so they can come and go while the editor runs. The programmable characters are printed as an
  // appendix to that sheet. No link leads to their box from here, and it is the one sheet that
  // sets its own hint page. These callbacks too hold a reference to the texts.
  return {
      Settings({.id = sheet::kCommon,
                .place = {4, 7},
                .rows = 16,
                .headerLines = 1,
                .items = {-22, item::kFirstCommonSetting},
                .title = "Scom0",
                .links = {{key::kRight, sheet::kAccess}}}),
      Settings({.id = sheet::kAccess,
                .place = {44, 7},
                .rows = 16,
                .headerLines = 1,
                .items = {-22, item::kFirstAccessSetting},
                .title = "Scom1",
                .follows = sheet::kCommon,
                .links = {{key::kLeft, sheet::kCommon}},
                .showsOptionalRows = [image] { return image.Get(kExtendedItems); },
                .printAppendix = [image, &texts] { return kCharacters.Print(texts, image); }}),
      {.id = sheet::kCharacters,
       .kind = editor::SheetKind::kBox,
       .place = {21, 7},
       .rows = kProgrammableCharacters.count,
       .headerLines = 1,
       .items = {-17, item::kCharacter},
       .title = "Spcg",
       .hintPage = hint::kCharacters,
       .decorate =
           [image, &texts](const editor::Sheet& sheet, screen::Window& window) {
             // Draws from the image at the time of the call, so an edited character appears with
             // its new shape at the next drawing.
             kCharacters.DrawGlyph(texts, image, sheet, window);
           }},
      Settings({.id = sheet::kMaker,
                .place = {7, 7},
                .rows = 16,
                .headerLines = 1,
                .items = {-22, item::kFirstMakerValue},
                .title = "Smaker0",
                .links = {{key::kRight, sheet::kMakerMore}}}),
      Settings({.id = sheet::kMakerMore,
                .place = {41, 7},
                .rows = 16,
                .headerLines = 1,
                .items = {-21, item::kFirstFurtherMakerValue},
                .title = "Smaker1",
                .follows = sheet::kMaker,
                .links = {{key::kLeft, sheet::kMaker}}}),
  };
}

}  // namespace

Sheets SheetTable(const editor::Environment& environment, Memory image, radio::Channels& channels) {
  const radio::ChannelGuard guard{channels, environment.settings, item::kMarks, item::kRxFrequency};
  Sheets table;
  // Within the groups a sheet that follows another comes after it; keep that order when adding
  // one.
  for (const Sheets& group :
       {ChannelSheets(image, guard), KeyAndDtmfSheets(image), TwoToneSheets(image),
        FiveToneCodeSheets(image), UserToneSheets(environment.texts),
        CommonSheets(image, environment.texts)}) {
    table.insert(table.end(), group.begin(), group.end());
  }
  // Fills in the general data page only where a descriptor has named none, so the characters' own
  // page survives. It has to run after the groups are joined, because it works on the copies in
  // the table.
  for (SheetDescriptor& sheet : table) sheet.hintPage = sheet.hintPage.value_or(hint::kData);
  return table;
}

}  // namespace zarn::variantb
