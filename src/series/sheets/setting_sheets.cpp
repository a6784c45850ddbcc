// The sheets that every model has besides its channels, and their two boxes.
#include "radio/sheet_labels.h"
#include "series/ids.h"
#include "series/items/items.h"
#include "series/sheet_table.h"

namespace zarn::series {

namespace key = platform::key;
using editor::ItemPerRow;
using editor::LayoutKind;
using editor::SheetDescriptor;
using radio::BetweenGaps;
using radio::WithGaps;

// The keys and the hanger stand alone, while the DTMF memories and their times are joined by Down
// and Up. Where ItemPerRow is set, the list names the first row's item, and the other rows get
// theirs from that id and the row number. The position of the ids behind the first one therefore
// matters. The memories have no such function: their rows share one item, and the row tells the
// memory.
std::vector<SheetDescriptor> KeyAndDtmfSheets(const Document& document) {
  // The memories' descriptor has no title of its own; it comes from here, as it differs between
  // PMR and LMR models.
  const auto dtmfTitle = [&document](SheetDescriptor& shape) {
    shape.title = document.CurrentModel().pmr ? "SdtmfP" : "SdtmfL";
  };
  return {
      {.id = sheet::kKeys,
       .place = {18, 7},
       .rows = 15,
       .headerLines = 1,
       .items = {-20, item::kFirstKey},
       .title = "Skey",
       .hintPage = hint::kData,
       .remapItem = ItemPerRow},
      {.id = sheet::kHanger,
       .kind = editor::SheetKind::kBox,
       .place = {8, 9},
       .rows = 3,
       .headerLines = 1,
       .items = {-8, item::kHangerMonitor},
       .title = "Shang",
       .hintPage = hint::kData,
       .helpOfParent = true,
       .remapItem = ItemPerRow},
      {.id = sheet::kDtmfMemories,
       .place = {23, 8},
       .rows = kDtmfMemories.count,
       .headerLines = 1,
       .items = {-13, item::kDtmfDigits},
       .hintPage = hint::kData,
       .links = {{key::kDown, sheet::kDtmfTimes}},
       .adjust = dtmfTitle},
      {.id = sheet::kDtmfTimes,
       .place = {23, 18},
       .rows = 3,
       .items = {-13, item::kDtmfTime5F},
       .title = "Sdtcom",
       .hintPage = hint::kData,
       .follows = sheet::kDtmfMemories,
       .links = {{key::kUp, sheet::kDtmfMemories}},
       .remapItem = ItemPerRow},
  };
}

// Two of these sheets change their number of rows with the model, each by its own adjust function.
// The tone channels are the same for any model and need none.
std::vector<SheetDescriptor> ToneChannelAndScanSheets(const Document& document) {
  // The scan lists' descriptor gives no rows, so the count comes from the current model alone.
  const auto listRows = [&document](SheetDescriptor& shape) {
    shape.rows = document.CurrentModel().ScanListCount();
  };
  // Adds to the rows already there, so 3 become 4 for a PMR model. It counts on getting the shape
  // with the descriptor's own 3 rows: run twice on one shape, it would add two. The other adjust
  // functions assign and can be repeated.
  const auto pmrRow = [&document](SheetDescriptor& shape) {
    if (document.CurrentModel().pmr) ++shape.rows;
  };
  return {
      {.id = sheet::kToneChannels,
       .layout = LayoutKind::kLabelled,
       .place = {35, 9},
       .rows = kToneChannels.count,
       .headerLines = 2,
       .items = BetweenGaps({item::kToneChannelRx, item::kToneChannelTx}),
       .title = "Sctch",
       .hintPage = hint::kData,
       .rowLabel = radio::NumberedLabels("Tone")},
      {.id = sheet::kScanLists,
       .layout = LayoutKind::kLabelled,
       .place = {29, 7},
       .headerLines = 1,
       .items = WithGaps({item::kScanMode, item::kScanListName, item::kScanListOption}),
       .title = "Ssclst",
       .hintPage = hint::kData,
       .links = {{key::kDown, sheet::kScanSettings}},
       .adjust = listRows,
       .rowLabel = radio::NumberedLabels("List")},
      {.id = sheet::kScanSettings,
       .place = {22, 18},
       .rows = 3,
       .items = {-15, item::kScanTime61},
       .title = "Ssccom",
       .hintPage = hint::kData,
       .follows = sheet::kScanLists,
       .links = {{key::kUp, sheet::kScanLists}},
       .adjust = pmrRow,
       .remapItem = ItemPerRow},
  };
}

// Gives two pairs of sheets side by side, common with access and maker left with maker right, and
// the expert sheet alone. Right leads from the left sheet of a pair to the other and Left leads
// back, so a change of one link needs the same change in its partner. Both texts and document are
// kept by reference and must outlive the descriptors.
std::vector<SheetDescriptor> SettingSheets(const editor::TextFile& texts,
                                           const Document& document) {
  // As with the DTMF memories, the title depends on the model and is left out of the descriptor.
  const auto commonTitle = [&document](SheetDescriptor& shape) {
    shape.title = document.CurrentModel().pmr ? "Scom0P" : "Scom0L";
  };
  // The two functions for optional rows and for the print appendix ask the document at each call.
  // They therefore follow a change of the extended lists or of the characters without the sheets
  // being defined again.
  return {
      {.id = sheet::kCommon,
       .place = {4, 7},
       .rows = 16,
       .headerLines = 1,
       .items = {-22, item::kFourDigitCode},
       .hintPage = hint::kData,
       .links = {{key::kRight, sheet::kAccess}},
       .adjust = commonTitle,
       .remapItem = ItemPerRow},
      {.id = sheet::kAccess,
       .place = {44, 7},
       .rows = 16,
       .headerLines = 1,
       .items = {-22, item::kOption55Bit5},
       .title = "Scom1",
       .hintPage = hint::kData,
       .follows = sheet::kCommon,
       .links = {{key::kLeft, sheet::kCommon}},
       .remapItem = ItemPerRow,
       .showsOptionalRows = [&document] { return document.Image().Get(kExtendedLists); }},
      {.id = sheet::kExpert,
       .place = {24, 8},
       .rows = 11,
       .headerLines = 1,
       .items = {-20, item::kTime56},
       .title = "Sexpert",
       .hintPage = hint::kData,
       .remapItem = ItemPerRow,
       .printAppendix = [&texts, &document] { return kCharacters.Print(texts, document.Image()); }},
      {.id = sheet::kMakerLeft,
       .place = {7, 7},
       .rows = 16,
       .headerLines = 1,
       .items = {-22, item::kOption10Bit7},
       .title = "Smaker0",
       .hintPage = hint::kData,
       .links = {{key::kRight, sheet::kMakerRight}},
       .remapItem = ItemPerRow},
      {.id = sheet::kMakerRight,
       .place = {41, 7},
       .rows = 16,
       .headerLines = 1,
       .items = {-21, item::kFrequencyOffset},
       .title = "Smaker1",
       .hintPage = hint::kData,
       .follows = sheet::kMakerLeft,
       .links = {{key::kLeft, sheet::kMakerLeft}},
       .remapItem = ItemPerRow},
  };
}

// The rows share the one item for segments, and the row tells the character. The function below
// keeps the image value handed in here, whereas the other sheets ask the document for its image at
// each call. The texts are kept by reference.
SheetDescriptor CharacterSheet(const editor::TextFile& texts, ConstMemory image) {
  return {.id = sheet::kCharacters,
          .kind = editor::SheetKind::kBox,
          .place = {21, 7},
          .rows = kCharacterPatterns.count,
          .headerLines = 1,
          .items = {-17, item::kSegments},
          .title = "Spcg",
          .hintPage = hint::kSegments,
          .decorate = [&texts, image](const editor::Sheet& open, screen::Window& window) {
            // Draws the glyph into the box's window, using the open sheet to know which one.
            kCharacters.DrawGlyph(texts, image, open, window);
          }};
}

}  // namespace zarn::series
