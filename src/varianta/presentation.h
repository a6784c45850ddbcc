// What surrounds edition A's sheets: their order, the panels and the desktop.
#pragma once

#include "variant/presentation.h"
#include "varianta/document.h"

namespace zarn::varianta {

class Presentation : public variant::Presentation {
 public:
  Presentation(const editor::Environment& environment, const Document& document)
      : variant::Presentation(environment, document), image_(document.Image()) {}

  std::vector<editor::SheetOrderEntry> SheetOrderList() const override;
  std::vector<std::string> StatusLines() const override;
  std::optional<int> ItemHintPage(editor::ItemId id) const override;
  // With the extended tables, "C1" comes before the model's letters.
  std::vector<std::string> HelpSuffixes() const override;
  void PaintDesktop(screen::Screen& screen) const override;

 private:
  ConstMemory image_;
};

}  // namespace zarn::varianta
