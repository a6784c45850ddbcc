// The last row of the screen, where the program says how far it has come.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace zarn::clone {

class StatusLine {
 public:
  // Without the use of a screen nothing is ever written.
  StatusLine(platform::LineConsole& console, bool useScreen);
  // Leaves the cursor in the row above.
  ~StatusLine();
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  void ShowStatus(std::string_view message);
  // The caption and a row of letters that grows with each call, and starts again when it is full.
  void ShowProgress(std::string_view caption);

 private:
  platform::LineConsole& console_;
  support::Size screen_;
  int progressCount_ = 0;
};

}  // namespace zarn::clone
