/*
 * Works out what is shown around the sheets from the document's model, the maker mode and the text
 * file. One table fixes the order of the sheets, and those that the model or mode does not offer
 * are left out when the list is built. The image's comment is read anew for each set of status
 * lines and each page header, so both follow the document.
 */
#include "series/presentation.h"

#include "screen/markup.h"
#include "series/ids.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::series {
namespace {

// In the order of the lines of "m_t_sc" and the characters of "sc_screen".
constexpr editor::SheetId kAllDataSheets[] = {
    sheet::kChannels,  sheet::kKeys,         sheet::kDtmfMemories, sheet::kToneChannels,
    sheet::kScanLists, sheet::kTwoToneCodes, sheet::kRxCodes,      sheet::kTxCodes,
    sheet::kUserTones, sheet::kCommon,       sheet::kExpert,       sheet::kMakerLeft};

}  // namespace

// Two-tone codes are for LMR alone, and the receive code, transmit code and user tone sheets for
// PMR alone. The maker's sheet depends on the mode and not on the model; a sheet without a case is
// offered everywhere.
bool Presentation::SheetAvailable(editor::SheetId id) const {
  const Model model = document_.CurrentModel();
  switch (id) {
    case sheet::kToneChannels: return model.extended;
    case sheet::kTwoToneCodes: return !model.pmr;
    case sheet::kRxCodes:
    case sheet::kTxCodes:
    case sheet::kUserTones: return model.pmr;
    case sheet::kMakerLeft: return environment_.makerMode;
    default: return true;
  }
}

std::vector<editor::SheetOrderEntry> Presentation::SheetOrderList() const {
  const editor::TextFile& texts = environment_.texts;
  const int count = support::Count(kAllDataSheets);
  // Padded to one character per sheet, so that a short text cannot make the index below run past
  // its end.
  const std::string hotKeys = support::PadText(texts.Text("sc_screen"), count);
  std::vector<editor::SheetOrderEntry> order;
  for (int place = 0; place < count; ++place) {
    // A skipped sheet still uses up its place, so the later ones keep their own title line and hot
    // key.
    if (!SheetAvailable(kAllDataSheets[place])) continue;
    order.push_back({kAllDataSheets[place], texts.TextLine("m_t_sc", place), hotKeys[place]});
  }
  return order;
}

std::vector<std::string> Presentation::StatusLines() const {
  const editor::TextFile& texts = environment_.texts;
  const Model model = document_.CurrentModel();
  const bool maker = environment_.makerMode;
  return {support::Format(texts.Text("version"), maker ? "`h" : "`Z"),
          support::Format(texts.TextLine("version", 1), model.pmr ? "PMR" : "LMR",
                          model.extended ? "160 ch" : "32 ch", maker ? "+" : " "),
          " " + screen::EscapeMarkup(Comment())};
}

std::optional<int> Presentation::ItemHintPage(editor::ItemId id) const {
  switch (id) {
    case item::kRxFrequency: return hint::kRxFrequency;
    case item::kTxFrequency: return hint::kTxFrequency;
    case item::kTxCode1:
    case item::kTxCode2:
    case item::kTxCode3: return hint::kTxCode;
    case item::kRxCodeRow:
    case item::kTxCodeFlags:
    case item::kTxDigitFlags:
    case item::kRxDigitFlags: return hint::kBitRow;
    case item::kRxCode: return hint::kRxCode;
    case item::kChannelMarks: return hint::kMarks;
    case item::kFiveScanLists:
    case item::kTenScanLists: return hint::kScanLists;
    case item::kTime6D:
      // Only an LMR radio gets a hint for this item.
      return document_.CurrentModel().pmr ? std::nullopt : std::optional<int>(hint::kPmrOnly);
    default: return std::nullopt;
  }
}

std::vector<std::string> Presentation::HelpSuffixes() const {
  return {document_.CurrentModel().pmr ? "P" : "L"};
}

std::string Presentation::PageHeader(std::string_view fileName) const {
  return support::Format("%s / %s\n\n", fileName, Comment());
}

void Presentation::PaintDesktop(screen::Screen& screen) const {
  constexpr screen::Attribute kDarkGrey = 0x08;
  // A full block covers its whole cell, so only the foreground colour is seen.
  screen.PaintDesktop({static_cast<std::uint8_t>(screen::glyph::kFullBlock), kDarkGrey});
}

std::string Presentation::Comment() const {
  return support::PrintableText(document_.Image().Get(kComment));
}

}  // namespace zarn::series
