#include "clone/status_line.h"

#include <algorithm>
#include <string>

#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::clone {

StatusLine::StatusLine(platform::LineConsole& console, bool useScreen)
    : console_(console), screen_(useScreen ? console.ScreenSize() : support::Size{}) {}

StatusLine::~StatusLine() {
  if (screen_.height > 1) console_.MoveCursor({0, screen_.height - 2});
}

void StatusLine::ShowStatus(std::string_view message) {
  if (screen_.Area() == 0) return;
  console_.MoveCursor({0, screen_.height - 1});
  console_.Write(support::FitText(message, screen_.width));
}

void StatusLine::ShowProgress(std::string_view caption) {
  const int freeWidth = std::max(screen_.width - support::Count(caption), 1);
  ShowStatus(std::string(caption) + support::Repeat('o', ++progressCount_ % freeWidth));
}

}  // namespace zarn::clone
