#include "editor/dialogs/messages.h"

#include <algorithm>

#include "screen/markup.h"
#include "support/arithmetic.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

namespace key = platform::key;
using screen::Activity;
using screen::VisibleLength;
using support::Count;

constexpr int kVersionLine = 3;
constexpr int kVersionGap = 2;
constexpr int kSideMargins = 4;
constexpr int kPageRows = 10;

std::string Unscrambled(std::string_view text) {
  if (!text.starts_with('^')) return std::string(text);
  constexpr int kRange = '~' - '!' + 1;
  std::string plain(text.substr(1));
  for (char& c : plain) {
    if (c >= '!' && c <= '~') c = static_cast<char>('!' + (c - '!' + kRange / 2) % kRange);
  }
  return plain;
}

int ScrollStep(platform::KeyCode code) {
  if (code == key::kPageUp) return -kPageRows;
  if (code == key::kPageDown) return kPageRows;
  const support::Point step = ArrowStep(code);
  return step.x + step.y;
}

}  // namespace

Messages::Messages(Environment& environment)
    : profile_(environment.profile),
      texts_(environment.texts),
      settings_(environment.settings),
      config_(environment.pc.config),
      console_(environment.pc.console),
      screen_(environment.screen),
      keyboard_(environment.keyboard),
      scheduler_(environment.scheduler),
      repeat_(environment.pc.clock) {}

void Messages::ShowMessage(std::string_view text) {
  message_ = Unscrambled(text).substr(0, profile_.messageLength);
  DrawMessageLine();
  if (message_.empty() || std::exchange(holding_, true)) return;
  altAtStart_ = true;
  scheduler_.PushModalTask([this] { return MessageHoldTask(); });
}

void Messages::Show(const Report& report) {
  if (!report.message.empty()) Show(report.message);
  if (report.box.empty()) return;
  if (report.namesPort) return ErrorBox(PortLines(report.box));
  ErrorBox(report.box);
}

void Messages::ShowFailure(const Report& report) {
  console_.DiscardTypeAhead();
  Show(report);
}

void Messages::DrawMessageLine() {
  const auto [width, height] = screen_.Extent();
  line_.reset();
  line_ = screen_.CreateWindow({{0, height - 1, width, 1}, {width, 1}},
                               settings_.Record(Colours::kPanels));
  if (!line_) return;
  const std::string& version = texts_.TextLine("version", kVersionLine);
  const int x = width - VisibleLength(version);
  if (x >= VisibleLength(message_) + kVersionGap) line_->PutLine({x, 0}, version);
  line_->PutLine({0, 0}, message_);
  if (message_.empty()) screen_.LowerWindowChain(*line_);
}

// The task that showed them may have opened a sheet since.
void Messages::KeepOnTop() {
  if (box_) screen_.RaiseWindow(*box_);
  if (line_ && !message_.empty()) screen_.RaiseWindow(*line_, box_.get());
}

Activity Messages::MessageHoldTask() {
  const bool alt = keyboard_.Held().alt;
  altAtStart_ = altAtStart_ && alt;
  const bool altPressed = alt && !altAtStart_;
  if (!message_.empty() && !keyboard_.KeyWaiting() && !altPressed) {
    KeepOnTop();
    return Activity::kIdle;
  }
  if (altPressed) keyboard_.RenewHeldAlt();
  holding_ = false;
  Clear();
  scheduler_.PopModalTask();
  return Activity::kBusy;
}

screen::WindowPtr Messages::ListBox(const std::vector<std::string>& lines,
                                    screen::FrameStyle frame) {
  int widest = 1;
  // No text touches the right side of the frame.
  for (const std::string& line : lines) {
    widest = std::max(widest, VisibleLength(line) + (line.ends_with(' ') ? 0 : 1));
  }
  const support::Size room = screen_.Extent();
  const int width = std::min(widest, room.width - kSideMargins);
  const int height = std::min(Count(lines), room.height - profile_.boxMargin);
  screen::WindowPtr box =
      screen_.CreateWindow({{(room.width - width) / 2, (room.height - height) / 2, width, height},
                            {widest + 1, Count(lines) + 1},
                            frame},
                           settings_.Record(Colours::kBoxes));
  if (!box) return nullptr;
  if (height < Count(lines)) box->AddScrollBar(screen::ScrollBar::kVertical);
  for (const std::string& line : lines) box->WindowPrint(line + "\n");
  return box;
}

bool Messages::ErrorBox(std::string_view key) {
  const TextFile::Section* section = texts_.FindSection(key);
  if (section) ErrorBox(*section);
  return section != nullptr;
}

void Messages::ErrorBox(const std::vector<std::string>& lines) {
  if (BoxOpen()) return;
  boxLines_ = lines;
  box_ = ListBox(lines);
  if (!box_) return;
  keyboard_.FlushKeyboard();
  keyboard_.IgnoreHeldAlt();
  scheduler_.PushModalTask([this] { return ErrorBoxTask(); });
}

// The section is formatted as one text, so that the port and the device may stand on two lines.
std::vector<std::string> Messages::PortLines(std::string_view key) const {
  std::string text;
  for (const std::string& line : texts_.Lines(key)) text.append(line).append("\n");
  const int port = settings_.Port();
  const std::string& device =
      config_.comPorts.at(support::Limit(port, 0, Count(config_.comPorts) - 1));
  return support::SplitLines(
      support::Format(text, support::Format("COM%d", port + 1), screen::EscapeMarkup(device)));
}

Activity Messages::ErrorBoxTask() {
  const platform::KeyCode code = keyboard_.GetKey();
  const support::Point repeated = repeat_.Repeat(code, keyboard_.Held().shift);
  if (keyboard_.AltNewlyPressed() || (code != key::kNone && ScrollStep(code) == 0)) {
    box_.reset();
    Clear();
    scheduler_.PopModalTask();
    return Activity::kBusy;
  }
  KeepOnTop();
  ScrollBox(ScrollStep(code) + repeated.x + repeated.y);
  return repeat_.Running() ? Activity::kTicking : Activity::kIdle;
}

// The new box needs no more room in the heap than the old one, whose lines it shows.
void Messages::FitToScreen() {
  DrawMessageLine();
  if (!box_) return;
  const int view = box_->View().y;
  box_.reset();
  box_ = ListBox(boxLines_);
  ScrollBox(view);
}

void Messages::ScrollBox(int rows) {
  const int last = box_->Buffer().Extent().height - 1 - box_->Place().height;
  box_->ScrollWindowTo({0, support::Limit(box_->View().y + rows, 0, last)});
}

}  // namespace zarn::editor
