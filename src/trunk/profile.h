// The trunking-unit editor's build of the framework.
#pragma once

#include "editor/profile.h"
#include "trunk/ids.h"

namespace zarn::trunk {

constexpr editor::EditorProfile kProfile{
    .program = "XK7710",
    .dataExtension = ".ST2",
    .exchangeExtension = ".STT",
    .transferProgram = "XK7710ST",
    .screen = {.maxRows = 60, .windows = 40, .heapBytes = 15000},
    .settings = {.size = 116,
                 .port = {0},
                 .colourSet = {2},
                 .colourMaps = 4,
                 .colourRecords = {.byte = 68, .size = 16, .count = 3}},
    .slots = {.menuBar = {.sheet = 0, .item = 69},
              .firstMenu = {.sheet = 1, .item = 79},
              .question = {.sheet = 12, .item = 92},
              .fileName = {.sheet = 13, .item = 66},
              .browser = {.sheet = 14, .item = 67},
              .list = {.sheet = 16, .item = 94}},
    .browser = {.y = 8, .dates = editor::DateStyle::kMonthName},
    .dialogHintPage = hint::kMenus,
    .messageLength = 80,
    .boxMargin = 5,
    .palette = editor::PaletteChange{.number = 6, .colour = 56, .standardColour = 20},
};

}  // namespace zarn::trunk
