#include "hub/windows.h"

namespace zarn::hub {

screen::WindowPtr OpenWindow(screen::Screen& screen, screen::Rect place, screen::FrameStyle frame,
                             screen::Attribute attribute) {
  screen::WindowPtr window = screen.CreateWindow({place, {place.width, place.height}, frame}, {});
  window->SetOwnAttr(attribute);
  window->ClearWindow();
  return window;
}

}  // namespace zarn::hub
