// Edition B's build of the framework.
#pragma once

#include "editor/profile.h"

namespace zarn::variantb {

// The number of the desktop's pattern.
constexpr editor::SettingsWord kBackgroundSetting{8};

// The offsets in the settings depend on one another. The pattern's number at 8 lies between the
// colour set at 6 and the colour maps at 10, and the five colour records of 16 bytes from byte 42
// end at 42 + 80 = 122, the full size. More or longer records need a larger size as well.
constexpr editor::EditorProfile kProfile{
    .program = "XK5530B",
    .dataExtension = ".ZCF",
    .exchangeExtension = ".ZCT",
    .transferProgram = "XK5530CL",
    .screen = {.maxRows = 60,
               .windows = 40,
               .heapBytes = 50000,
               .colours = screen::ColourForm::kAttributes},
    .settings = {.size = 122,
                 .port = {4},
                 .colourSet = {6},
                 .colourMaps = 10,
                 .colourRecords = {.byte = 42, .size = 16, .count = 5}},
    .commandLine = {.makerSwitch = editor::MakerSwitch::kInsideWord, .readsAtStart = true},
    .slots = {.menuBar = {.sheet = 0, .item = 230},
              .firstMenu = {.sheet = 1, .item = 240},
              .question = {.sheet = 33, .item = 248},
              .fileName = {.sheet = 34, .item = 227},
              .browser = {.sheet = 35, .item = 228},
              .list = {.sheet = 37, .item = 250}},
    .browser = {.previewWidth = 37},
    .altCharacters = screen::AltCharacters::kKeyWord,
};

}  // namespace zarn::variantb
