/*
 * Asks the radio what it is, lays the answer over the lines of the text "info" and shows them in a
 * box. The rows of that text are fixed by number, so text and Row must change together. Units are
 * listed from kFirstUnitRow on, and the box grows with them. A failed identification is returned
 * before anything is shown.
 */
#include "series/information_box.h"

#include "screen/markup.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::series {
namespace {

using support::Format;

// The lines of "info" that are formats, or are written into.
enum Row {
  kModelRow = 2,
  kVersionRow,
  kCustomisationRow,
  kFirstCommentRow,
  kSecondCommentRow,
  kReferenceRow = 8,
  kFirstUnitRow = 10,
};
constexpr int kUnitColumn = 13;

// The order of the table is the order on the screen. The views point at literals and so stay valid
// after the return.
std::vector<std::string_view> FittedUnits(const FileHeaderInfo& info) {
  const std::pair<bool, std::string_view> units[] = {
      {info.hasExtension, "`eXK-6620(EEPROM)`Z"},
      {info.optionUnit == OptionUnit::kTwoTone, "`eOU-21  (2Tone)`Z"},
      {info.hasFiveToneUnit, "`eOU-37  (2/5Tone)`Z"},
      {info.hasFfskUnit, "`eOU-243 (FFSK)`Z"},
      {info.optionUnit == OptionUnit::kTrunking, "`eOU-245 (SmarTrunk)`Z"},
      {info.scrambler == Scrambler::kOu249, "`eOU-249 (Scrambler)`Z"},
      {info.scrambler == Scrambler::kOu250, "`eOU-250 (Scrambler)`Z"},
      {info.optionUnit == OptionUnit::kUnknown, "`fUnknown`Z"}};
  std::vector<std::string_view> fitted;
  for (const auto& [present, name] : units) {
    if (present) fitted.push_back(name);
  }
  return fitted;
}

std::vector<std::string> InformationLines(const editor::TextFile& texts,
                                          const FileHeaderInfo& info) {
  std::vector<std::string> lines = texts.Lines("info");
  // Guarantees that the rows written below exist, 0 to 10, and drops lines of the text beyond
  // them.
  lines.resize(kFirstUnitRow + 1);
  const auto fill = [&](Row row, const auto&... values) {
    lines[row] = Format(lines[row], values...);
  };
  // The comment is halved as on the sheet of common settings. The halves are escaped after the
  // cut, so that the cut cannot split an escape.
  const int half = kComment.size / 2;
  const std::string reference =
      support::ChoiceText(texts.Text("m_pllref"), info.pllReference ? 1 : 0);
  fill(kModelRow, info.model.pmr ? "PMR" : "LMR", info.model.extended ? "160" : "32");
  fill(kVersionRow, info.version.major, info.version.minor);
  fill(kFirstCommentRow, screen::EscapeMarkup(info.comment.substr(0, half)));
  fill(kSecondCommentRow, screen::EscapeMarkup(info.comment.substr(half)));
  fill(kReferenceRow, support::Trim(reference));

  int row = kFirstUnitRow;
  for (const std::string_view unit : FittedUnits(info)) {
    // The first unit shares row 10 with the label from the text, if there is one; a second gets a
    // new row 11. Padding to column 13 lines up the names in both.
    lines.resize(row + 1);
    lines[row] = support::PadText(lines[row], kUnitColumn).append(unit);
    ++row;
  }
  if (!info.hasEeprom) lines.emplace_back("`g`a EEPROM Error ! `Z");
  return lines;
}

}  // namespace

editor::Failure ShowInformation(editor::Editor& editor, Transfer& transfer) {
  const Identity identity = transfer.Identify();
  if (!identity) return identity.Error();
  std::vector<std::string> lines = InformationLines(editor.tools.texts, *identity);
  // The radio is asked for this text only if it states that it is customised, and in the version
  // it has just reported. Without an answer the row stays as "info" has it.
  if (const auto text =
          identity->customised ? transfer.Customisation(identity->version) : std::nullopt) {
    lines[kCustomisationRow] = Format("`Z Customized: `e%s`Z", screen::EscapeMarkup(*text));
  }
  editor.messages.ErrorBox(lines);
  return std::nullopt;
}

}  // namespace zarn::series
