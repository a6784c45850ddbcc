// The message line at the bottom of the screen, and the boxes that show a section of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/dialogs/key_repeat.h"
#include "editor/document.h"
#include "editor/environment.h"

namespace zarn::editor {

// A message and an error box park the task that shows them until the user's next key.
class Messages {
 public:
  explicit Messages(Environment& environment);

  // The key that ends a message also does what it always does. A text behind a "^" is scrambled
  // by turning each character half way round the range from "!" to "~".
  void ShowMessage(std::string_view text);
  void Show(std::string_view key) { ShowMessage(texts_.Text(key)); }
  void Show(const Report& report);
  // For work that took time: keys typed meanwhile are dropped, or they would wipe the message
  // before it is seen.
  void ShowFailure(const Report& report);
  void Clear() { ShowMessage(""); }

  // False, and nothing is shown, when there is no such section. An open box stays as it is.
  bool ErrorBox(std::string_view key);
  void ErrorBox(const std::vector<std::string>& lines);
  bool BoxOpen() const { return box_ != nullptr; }
  // The section's lines, with the port that Setup chooses and its device put in.
  std::vector<std::string> PortLines(std::string_view key) const;
  // The message line and the box go where another screen size wants them.
  void FitToScreen();

  // A centred box for the caller to keep; null when the screen has no room for it.
  screen::WindowPtr ListBox(const std::vector<std::string>& lines,
                            screen::FrameStyle frame = screen::FrameStyle::kBox);

 private:
  void DrawMessageLine();
  void KeepOnTop();
  void ScrollBox(int rows);
  screen::Activity MessageHoldTask();
  screen::Activity ErrorBoxTask();

  const EditorProfile& profile_;
  const TextFile& texts_;
  const Settings& settings_;
  const platform::Config& config_;
  platform::Console& console_;
  screen::Screen& screen_;
  screen::Keyboard& keyboard_;
  screen::Scheduler& scheduler_;
  KeyRepeat repeat_;
  std::string message_;
  screen::WindowPtr line_;
  std::vector<std::string> boxLines_;
  screen::WindowPtr box_;
  bool holding_ = false;
  bool altAtStart_ = false;  // an Alt that was down before the message does not end it
};

}  // namespace zarn::editor
