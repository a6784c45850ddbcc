#include "trunk/presentation.h"

#include <memory>

#include "editor/panels/panels.h"
#include "support/format.h"
#include "trunk/ids.h"

namespace zarn::trunk {
namespace {

constexpr support::Rect kTopicPlace{40, 5, 36, 11};

}  // namespace

std::vector<editor::SheetOrderEntry> Presentation::SheetOrderList() const {
  return {{sheet::kDialCodes, texts_.TextLine("m_t_sc", 0), 'S'},
          {sheet::kCommon, texts_.TextLine("m_t_sc", 3), 'C'}};
}

std::vector<std::string> Presentation::StatusLines() const {
  return {support::Format(texts_.Text("version"), "`Z"), texts_.TextLine("version", 1),
          texts_.TextLine("version", 2)};
}

std::optional<int> Presentation::ItemHintPage(editor::ItemId id) const {
  if (id == item::kBlankRow1 || id == item::kBlankRow2) return hint::kBlankRow;
  // The first group entry cannot be switched off.
  if (id == item::kFirstGroupEntry) return hint::kFixedCode;
  return std::nullopt;
}

std::string Presentation::PageHeader(std::string_view fileName) const {
  return support::Format("%s\n\n", fileName);
}

void Presentation::PaintDesktop(screen::Screen& screen) const {
  screen.PaintDesktop(editor::DesktopCell(texts_));
}

screen::Task TopicWindowTask(editor::Editor& editor) {
  editor::Environment& environment = editor.environment;
  const auto panel =
      std::make_shared<editor::Panel>(environment.screen, kTopicPlace, screen::FrameStyle::kNone);
  return [panel, &environment, &dialCodes = editor.sheets[sheet::kDialCodes]] {
    if (dialCodes.windows) {
      const std::string& codes =
          environment.texts.TextLine("ColTpc", environment.settings.ColourSet());
      panel->Show(environment.texts.Lines("Topic"),
                  screen::DecodeColourCodes(codes, environment.profile.screen.colours));
    } else {
      panel->Hide();
    }
    return screen::Activity::kIdle;
  };
}

}  // namespace zarn::trunk
