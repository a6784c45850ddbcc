// What surrounds the trunking-unit editor's sheets: their order, the panels and the desktop.
#pragma once

#include "editor/document.h"
#include "editor/editor.h"
#include "editor/text_file.h"
#include "screen/scheduler.h"

namespace zarn::trunk {

class Presentation : public editor::Presentation {
 public:
  explicit Presentation(const editor::TextFile& texts) : texts_(texts) {}

  std::vector<editor::SheetOrderEntry> SheetOrderList() const override;
  std::vector<std::string> StatusLines() const override;
  std::optional<int> ItemHintPage(editor::ItemId id) const override;
  std::string PageHeader(std::string_view fileName) const override;
  void PaintDesktop(screen::Screen& screen) const override;

 private:
  const editor::TextFile& texts_;
};

// Shows the first steps beside the dial codes, for as long as their sheet is open.
screen::Task TopicWindowTask(editor::Editor& editor);

}  // namespace zarn::trunk
