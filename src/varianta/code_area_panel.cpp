/*
 * Shows a small window beside the list in which the number of DTMF memories is picked, marking the
 * memories and TX codes that the choice would lose. The task calls Update again and again, and
 * Update compares the open list with what was last drawn to decide whether to open, redraw or
 * close the window.
 */
#include "varianta/code_area_panel.h"

#include <memory>

#include "support/format.h"
#include "varianta/ids.h"
#include "varianta/model/code_area.h"
#include "varianta/model/records.h"

namespace zarn::varianta {
namespace {

constexpr support::Size kSize{45, 2};
constexpr support::Point kFromList{-18, -4};

// In the screen's character set, a filled and an open circle.
constexpr char kUsedMark = 8;
constexpr char kFreeMark = 9;
constexpr char kLostMark = '*';

std::string MarkRow(std::string_view caption, int kept, int all, ConstMemory image,
                    bool (*inUse)(ConstMemory, int)) {
  std::string row = support::Format(caption, kept);
  for (int number = 1; number <= all; ++number) {
    // An entry in use beyond the kept number gets the star, a free one stays a circle wherever it
    // stands. With 3 kept, entry 4 is a star if it is in use.
    const char used = number <= kept ? kUsedMark : kLostMark;
    row += inUse(image, number) ? used : kFreeMark;
  }
  return row;
}

class CodeAreaPanel {
 public:
  explicit CodeAreaPanel(editor::Editor& editor) : editor_(editor) {}

  void Update() {
    const editor::Sheet* list = OpenList();
    const screen::Screen& screen = editor_.environment.screen;
    // A new screen size gives the list other windows, and maybe another place.
    if (!list || screen.ExtentChanges() != extentChanges_) window_.reset();
    // The row is compared only while a window stands, so a value left in shown_ by an earlier
    // window cannot suppress the first drawing.
    if (!list || (window_ && list->row == shown_)) return;
    if (!window_) Open(list->windows->Main());
    // If no window could be made, the next Update tries again.
    if (window_) Draw(list->row);
  }

 private:
  const editor::Sheet* OpenList() const {
    for (const editor::Sheet* open : editor_.sheets.OpenSheets()) {
      const bool isList = open->defined.id == editor_.environment.profile.slots.list.sheet;
      // Other items can open the same list sheet, so the item under the parent's cursor decides.
      if (isList && open->parent->CursorItem() == item::kDtmfCount) return open;
    }
    return nullptr;
  }

  void Open(const screen::Window& list) {
    const support::Rect place{list.Place().x + kFromList.x, list.Place().y + kFromList.y,
                              kSize.width, kSize.height};
    window_ = editor_.environment.screen.CreateWindow({place, kSize, screen::FrameStyle::kBox},
                                                      list.Colours());
    extentChanges_ = editor_.environment.screen.ExtentChanges();
  }

  // The list's row is itself the number of memories, with row 0 for none.
  void Draw(int dtmfCount) {
    const editor::TextFile& texts = editor_.tools.texts;
    const ConstMemory image = editor_.document.Image();
    window_->PutLine({0, 0}, MarkRow(texts.TextLine("maxdt", 0), dtmfCount, kDtmfMemories.count,
                                     image, DtmfInUse));
    window_->PutLine({0, 1}, MarkRow(texts.TextLine("maxdt", 1), TxCodeCountBeside(dtmfCount),
                                     kTxCodes.count, image, TxCodeInUse));
    shown_ = dtmfCount;
  }

  editor::Editor& editor_;
  screen::WindowPtr window_;
  int extentChanges_ = 0;  // when it was opened
  int shown_ = 0;
};

}  // namespace

screen::Task MaxDataPanelTask(editor::Editor& editor) {
  // The shared pointer lets copies of the task work on one panel, which keeps its window between
  // runs.
  return [panel = std::make_shared<CodeAreaPanel>(editor)] {
    panel->Update();
    return screen::Activity::kIdle;
  };
}

}  // namespace zarn::varianta
