// What surrounds edition B's sheets: their order, the panels and the desktop.
#pragma once

#include "variant/presentation.h"

namespace zarn::variantb {

class Presentation : public variant::Presentation {
 public:
  Presentation(const editor::Environment& environment, const variant::Document& document)
      : variant::Presentation(environment, document) {}

  std::vector<editor::SheetOrderEntry> SheetOrderList() const override;
  std::vector<std::string> StatusLines() const override;
  std::optional<int> ItemHintPage(editor::ItemId id) const override;
  void PaintDesktop(screen::Screen& screen) const override;
};

// A stored pattern that the text file does not have becomes the first.
void LimitBackground(editor::Settings& settings, const editor::TextFile& texts);

}  // namespace zarn::variantb
