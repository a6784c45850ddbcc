/*
 * Composes the texts that tell the user which model and comment the document has, for help, page
 * headers and the status panel. Each text is built anew from the document when asked for, so it
 * follows a change of model without being told.
 */
#include "variant/presentation.h"

#include "screen/markup.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::variant {

std::vector<std::string> Presentation::HelpSuffixes() const {
  const std::string letters = ModelLetters(CurrentModel());
  return {letters, letters.substr(0, 1), letters.substr(1)};
}

std::string PanelText(std::string_view text) {
  // Escaping is the last step, so that a stored text cannot bring in markup of its own.
  return screen::EscapeMarkup(support::BlankControlCharacters(text));
}

std::string Presentation::PageHeader(std::string_view fileName) const {
  return support::Format("%s (%s) %s\n\n", fileName, SystemName(CurrentModel()),
                         support::PrintableText(document_.Comment()));
}

std::string Presentation::VersionLine() const {
  return support::Format(Texts().Text("version"), MakerMode() ? "`h" : "`Z");
}

std::string Presentation::ModelLine(std::string_view remark) const {
  return support::Format(Texts().TextLine("version", 1), SystemName(CurrentModel()),
                         SizeName(CurrentModel()), MakerMode() ? "+" : " ", remark);
}

std::string Presentation::CommentText() const { return PanelText(document_.Comment()); }

}  // namespace zarn::variant
