#include "variantb/information_box.h"

#include <algorithm>

#include "screen/markup.h"
#include "support/format.h"
#include "support/text.h"
#include "variant/presentation.h"

namespace zarn::variantb {
namespace {

using screen::EscapeMarkup;

// The rows of the sections "info1" and "info2". Those up to the reference are formats.
enum Row : int {
  kModelRow = 2,
  kVersionRow,
  kCustomisationRow,
  kCommentRow,
  kSecondCommentRow,
  kReferenceRow = 8,
  kMemoryRow,
  kFirstUnitRow,
  kWarningRow = 12,
};

constexpr int kValueColumn = 13;
constexpr int kHalfComment = kCommentHalves.size;

class Box {
 public:
  explicit Box(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::string& operator[](int row) {
    if (row >= support::Count(lines_)) lines_.resize(row + 1);
    return lines_[row];
  }
  template <class... Arguments>
  void Fill(int row, const Arguments&... arguments) {
    (*this)[row] = support::Format((*this)[row], arguments...);
  }
  void PutValue(int row, const std::string& text) {
    std::string& line = (*this)[row];
    line += support::Repeat(' ', kValueColumn - screen::VisibleLength(line)) + text;
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

std::string MemoryUnits(const FileHeaderInfo& radio) {
  std::string units;
  if (radio.baseMemory) units += "1,";
  if (radio.multiMemory) units += "2,";
  if (radio.thirdMemory) units += "3,";
  if (units.empty()) return "`e`g`aNothing !`Z";
  units.pop_back();
  return "`e" + units + "`Z";
}

std::string OptionUnitName(const FileHeaderInfo& radio) {
  if (radio.optionUnit == OptionUnit::kTwoTone) return "`eOU-21  (2Tone)`Z";
  if (radio.optionUnit == OptionUnit::kManDown) return "`eOU-240 (Man Down)`Z";
  if (radio.optionUnit == OptionUnit::kTrunking && radio.type != kFirstVersion) {
    return "`eOU-245 (SmarTrunk)`Z";
  }
  return "`fUnknown`Z";
}

std::vector<std::string> FittedUnits(const FileHeaderInfo& radio) {
  std::vector<std::string> units;
  if (radio.toneUnit == ToneUnit::kLater) units.emplace_back("`eOU-37A (2/5Tone)`Z");
  if (radio.toneUnit == ToneUnit::kEarlier) units.emplace_back("`eOU-37  (2/5Tone)`Z");
  if (radio.optionUnit != OptionUnit::kNone) units.push_back(OptionUnitName(radio));
  if (radio.ffskUnit) units.emplace_back("`eOU-243 (FFSK)`Z");
  return units;
}

std::string Warning(const FileHeaderInfo& radio) {
  if (!radio.baseMemory) return "`g`a EEPROM Error ! `Z";
  return radio.overVoltage ? "`g`a It has been supplied over volt !`Z" : "";
}

}  // namespace

std::vector<std::string> InformationBox(const editor::TextFile& texts, const FileHeaderInfo& radio,
                                        const std::optional<std::string>& customisation) {
  Box box(texts.Lines(radio.type == kEditionAType ? "info1" : "info2"));
  box.Fill(kModelRow, variant::SystemName(radio.model), variant::SizeName(radio.model));
  box.Fill(kCommentRow, EscapeMarkup(radio.comment.substr(0, kHalfComment)));
  if (radio.type == kEditionAType) {
    box.Fill(kVersionRow, radio.type, radio.customised ? "(Customized)" : "   ");
    return box.Lines();
  }

  box.Fill(kVersionRow, radio.version);
  if (customisation) {
    box[kCustomisationRow] = "`Z Customized: `e" + EscapeMarkup(*customisation) + "`Z";
  }
  box.Fill(kSecondCommentRow, EscapeMarkup(radio.comment.substr(kHalfComment)));
  box.Fill(kReferenceRow, radio.lowReference ? "12.6MHz" : "12.8MHz");
  box.PutValue(kMemoryRow, MemoryUnits(radio));
  int row = kFirstUnitRow;
  for (const std::string& unit : FittedUnits(radio)) box.PutValue(row++, unit);
  box[std::max<int>(row, kWarningRow)] = Warning(radio);
  return box.Lines();
}

}  // namespace zarn::variantb
