#include "editor/panels/panels.h"

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

using screen::Activity;
using support::Count;

constexpr support::Rect kStatusPlace{0, 1, 37, 3};
constexpr support::Rect kHintPlace{38, 1, 42, 3};

}  // namespace

void Panel::Show(std::vector<std::string> lines, const screen::ColourRecord& colours) {
  if (window_ && lines == lines_ && colours == window_->Colours()) return;
  lines_ = std::move(lines);
  window_.reset();
  window_ = screen_.CreateWindow({place_, {place_.width, place_.height}, frame_}, colours);
  if (!window_) return;
  screen_.LowerWindowChain(*window_);
  for (int y = 0; y < Count(lines_); ++y) window_->PutLine({0, y}, lines_[y]);
}

Panels::Panels(Environment& environment, const Presentation& presentation, const Control& control)
    : texts_(environment.texts),
      settings_(environment.settings),
      presentation_(presentation),
      control_(control),
      status_(environment.screen, kStatusPlace, screen::FrameStyle::kNone),
      hints_(environment.screen, kHintPlace, screen::FrameStyle::kLeftSide) {}

Activity Panels::StatusPanelTask() {
  status_.Show(presentation_.StatusLines(), settings_.Record(Colours::kPanels));
  return Activity::kIdle;
}

Activity Panels::HintPanelTask() {
  const Sheet& sheet = control_.Current();
  std::vector<std::string> lines(kHintPlace.height);
  for (const auto page : {sheet.shape.hintPage, presentation_.ItemHintPage(sheet.CursorItem())}) {
    if (!page) continue;
    const TextFile::Section& section = texts_.Lines(NumberedKey("KM", *page));
    for (int y = 0; y < std::min(Count(section), Count(lines)); ++y) {
      if (!section[y].empty()) lines[y] = section[y];
    }
  }
  hints_.Show(std::move(lines), settings_.Record(Colours::kPanels));
  return Activity::kIdle;
}

screen::ScreenCell DesktopCell(const TextFile& texts) {
  const std::string codes = support::PadText(texts.Text("bg"), 3);
  const int attribute = screen::ColourCodeToAttr(codes[0]) | screen::ColourCodeToAttr(codes[1]);
  return {static_cast<std::uint8_t>(codes[2]), static_cast<screen::Attribute>(attribute)};
}

}  // namespace zarn::editor
