// The six-line title banner and the moves of its animation.
#pragma once

#include "screen/screen.h"

namespace zarn::hub {

// It begins blank, in the bottom right corner. Each move takes one step, and tells whether that
// was its last; the next move may then begin.
class Banner {
 public:
  explicit Banner(screen::Screen& screen);

  bool SlideIn();
  bool Sweep();
  bool HighlightLetters();
  bool Rise();
  bool MoveLeft();

  // Until it has begun to rise it keeps to the corner; then it only stays on the screen.
  void FitToScreen(bool rising);

 private:
  // Counts on, and back to 0 at the end of the move.
  bool Advance(int step, int end);

  screen::Screen& screen_;
  screen::WindowPtr window_;
  int counter_ = 0;
};

}  // namespace zarn::hub
