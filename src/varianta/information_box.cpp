/*
 * Fills in the text file's "info" lines with the model, version and comment of a radio.
 */
#include "varianta/information_box.h"

#include <algorithm>

#include "screen/markup.h"
#include "support/format.h"
#include "variant/presentation.h"

namespace zarn::varianta {
namespace {

using support::Format;

// The rows of the section "info" that are formats.
enum InformationRow : int { kModelRow = 2, kVersionRow, kCommentRow, kInformationRows };

}  // namespace

std::vector<std::string> InformationBox(const editor::TextFile& texts,
                                        const FileHeaderInfo& radio) {
  std::vector<std::string> lines = texts.Lines("info");
  // Pads a short section with empty lines up to five, so that rows 2 to 4 exist; a longer section
  // keeps all its lines.
  lines.resize(std::max<int>(support::Count(lines), kInformationRows));
  lines[kModelRow] =
      Format(lines[kModelRow], variant::SystemName(radio.model), variant::SizeName(radio.model));
  lines[kVersionRow] =
      Format(lines[kVersionRow], radio.radioVersion, radio.extendedText ? "(Customized)" : "     ");
  // The lines carry markup, so the radio's own text has to be escaped.
  lines[kCommentRow] = Format(lines[kCommentRow], screen::EscapeMarkup(radio.comment));
  return lines;
}

}  // namespace zarn::varianta
