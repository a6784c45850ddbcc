// The colours of the control centre's windows, and how it opens one.
#pragma once

#include "screen/screen.h"

namespace zarn::hub {

namespace colour {
constexpr screen::Attribute kGreyOnBlack = 0x07;
constexpr screen::Attribute kDarkGreyOnBlack = 0x08;
constexpr screen::Attribute kYellowOnBlack = 0x0E;
constexpr screen::Attribute kWhiteOnBlack = 0x0F;
constexpr screen::Attribute kBlackOnBlue = 0x10;
constexpr screen::Attribute kWhiteOnBlue = 0x1F;
constexpr screen::Attribute kBlackOnRed = 0x40;
constexpr screen::Attribute kYellowOnRed = 0x4E;
constexpr screen::Attribute kBlackOnGrey = 0x70;
}  // namespace colour

// A blank window on top of the others. Never null: the five that there are always fit the pool.
screen::WindowPtr OpenWindow(screen::Screen& screen, screen::Rect place, screen::FrameStyle frame,
                             screen::Attribute attribute);

}  // namespace zarn::hub
