/*
 * Plays the PC's screen and keyboard on a borrowed terminal. Show stores the picture and paints it
 * through a painter that lives until the terminal is disturbed or released; after that a new one
 * starts from a cleared screen. WaitForInput turns the reader's events into one waiting key and
 * the held modifiers, and repaints between its sleeps when repaintDue_ asks for it.
 */
#include "platform/terminal/terminal_console.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/terminal/code_page.h"

namespace zarn::platform {

TerminalConsole::TerminalConsole(const Dialect& dialect, Duration escapeWait, const Clock& clock)
    : dialect_(dialect),
      clock_(clock),
      loan_(dialect, SignalKeys::kOff),
      palette_(dialect.has256Colours),
      reader_(clock, escapeWait) {
  loan_.TakeKeyboard();
  // Without this first size, the first wait would end at once as if after a resize.
  waitedIn_ = ScreenSize();
}

void TerminalConsole::Show(support::Size size, std::span<const ScreenCell> cells, Cursor cursor) {
  picture_.size = size;
  picture_.cells.assign(cells.begin(), cells.end());
  picture_.cursor = cursor;
  // Paint does nothing without the screen, so it is taken first.
  loan_.TakeScreen();
  Paint();
}

support::Size TerminalConsole::ScreenSize() const {
  if (!size_) size_ = TerminalSize();
  return *size_;
}

void TerminalConsole::Paint() {
  // May set repaintDue_ and drop the painter, so it goes before both are used; the painting below
  // then settles the request.
  NoticeDisturbance();
  repaintDue_ = false;
  if (!loan_.HasScreen()) return;
  if (!painter_) painter_.emplace(dialect_, ScreenSize());
  WriteAll(STDOUT_FILENO, painter_->Paint(picture_, palette_));
}

void TerminalConsole::NoticeDisturbance() {
  if (!loan_.WasDisturbed()) return;
  painter_.reset();
  size_.reset();
  repaintDue_ = true;
}

void TerminalConsole::SetPaletteRegister(int number, int colour) {
  palette_.Set(number, colour);
  // Painting waits for the next Show or wait, so a run of register changes costs one repaint.
  repaintDue_ = true;
}

// Whoever has the terminal meanwhile may change its size without our hearing of it.
void TerminalConsole::Release() {
  loan_.GiveBack();
  painter_.reset();
  size_.reset();
  held_ = {};
}

void TerminalConsole::PutConsoleText(std::string_view text) {
  Release();
  WriteAll(STDOUT_FILENO, ToTerminalText(text));
}

void TerminalConsole::Exit(int status) {
  // _Exit runs no destructors, so the loan would not give the terminal back by itself.
  Release();
  std::_Exit(status);
}

std::optional<KeyPress> TerminalConsole::TakeKey() { return std::exchange(waiting_, std::nullopt); }

void TerminalConsole::WaitForInput(std::optional<Instant> deadline) {
  // A key not yet taken ends the wait, so waiting_ is not overwritten and later keys stay in the
  // reader.
  if (waiting_) return;
  loan_.TakeKeyboard();
  if (repaintDue_) Paint();
  for (;;) {
    while (const std::optional<InputEvent> event = reader_.Next()) {
      if (std::visit([this](const auto& input) { return Accept(input); }, *event)) return;
    }
    if (reader_.Closed()) Exit(EXIT_FAILURE);
    // The program may want to show another picture in the new size. It may have come while the
    // program was busy, and been noticed by a picture that it showed since.
    if (ScreenSize() != waitedIn_) {
      waitedIn_ = ScreenSize();
      return;
    }
    // Checked after the reader, so even a deadline that has passed lets keys that are there be
    // taken.
    if (deadline && clock_.Now() >= *deadline) return;
    const std::optional<Instant> sequenceEnd = reader_.Deadline();
    // An unfinished sequence may have to be decided before the caller's deadline, so the earlier
    // of the two ends the sleep.
    const bool sequenceFirst = sequenceEnd && (!deadline || *sequenceEnd < *deadline);
    Sleep(STDIN_FILENO, sequenceFirst ? sequenceEnd : deadline);
    // In a new size the old picture is not painted; the next turn returns to the program instead.
    if (repaintDue_ && ScreenSize() == waitedIn_) Paint();
  }
}

bool TerminalConsole::Accept(const KeyPress& press) {
  if (press.code == CtrlKey('C')) return false;
  if (press.code == CtrlKey('Z')) {
    kill(0, SIGTSTP);  // the whole job, as the terminal would
    return Accept(ShiftFlags{});
  }
  // A modifier that the key came without has gone up unseen.
  held_ = {held_.shift && press.flags.shift, held_.ctrl && press.flags.ctrl,
           held_.alt && press.flags.alt};
  waiting_ = press;
  return true;
}

// Replaces the modifiers, and is true only when they changed, so a repeated report does not end
// the wait.
bool TerminalConsole::Accept(ShiftFlags held) { return std::exchange(held_, held) != held; }

void TerminalConsole::KeepPictureUntil(int descriptor) {
  while (!Sleep(descriptor, std::nullopt)) {
    if (repaintDue_) Paint();
  }
}

bool TerminalConsole::Sleep(int descriptor, std::optional<Instant> deadline) {
  pollfd sources[] = {{.fd = loan_.DisturbanceDescriptor(), .events = POLLIN},
                      {.fd = descriptor, .events = POLLIN}};
  if (PollUntil(sources, deadline) && sources[0].revents != 0) NoticeDisturbance();
  // Poll also sets revents for a hang-up or an error, so a closed descriptor counts as readable
  // too.
  return sources[1].revents != 0;
}

void TerminalConsole::DiscardTypeAhead() {
  reader_.Discard();
  waiting_.reset();
  held_ = {};
}

void TerminalConsole::Sound(int /*hertz*/) { WriteAll(STDOUT_FILENO, "\a"); }

}  // namespace zarn::platform
