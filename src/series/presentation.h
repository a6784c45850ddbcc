// What surrounds the series editor's sheets: their order, the panels and the desktop.
#pragma once

#include "editor/document.h"
#include "editor/environment.h"
#include "series/document.h"

namespace zarn::series {

// Answers the editor's questions about everything around the sheets. The model, the mode and the
// image's comment are looked up on each call and not kept, so a change shows in the next answer.
class Presentation : public editor::Presentation {
 public:
  Presentation(const editor::Environment& environment, const Document& document)
      : environment_(environment), document_(document) {}

  std::vector<editor::SheetOrderEntry> SheetOrderList() const override;
  std::vector<std::string> StatusLines() const override;
  std::optional<int> ItemHintPage(editor::ItemId id) const override;
  std::vector<std::string> HelpSuffixes() const override;
  std::string PageHeader(std::string_view fileName) const override;
  void PaintDesktop(screen::Screen& screen) const override;

 private:
  bool SheetAvailable(editor::SheetId id) const;
  std::string Comment() const;

  // Both are held by reference, so the environment and the document must outlive this object.
  const editor::Environment& environment_;
  const Document& document_;
};

}  // namespace zarn::series
