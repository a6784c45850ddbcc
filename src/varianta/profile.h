// Edition A's build of the framework.
#pragma once

#include "editor/profile.h"

namespace zarn::varianta {

// Program hands this to its Environment. The named initialisers must keep the order in which
// EditorProfile declares its members, or the code does not compile. The colour records reach
// exactly to the end of the settings, 40 + 5 * 16 = 120, so a change of their count or size has to
// be matched in the settings size.
constexpr editor::EditorProfile kProfile{
    .program = "XK5530A",
    .dataExtension = ".ZCF",
    .exchangeExtension = ".ZCT",
    .transferProgram = "XK5530CL",
    .screen = {.maxRows = 80,
               .windows = 40,
               .heapBytes = 65530,
               .colours = screen::ColourForm::kAttributes},
    .settings = {.size = 120,
                 .port = {4},
                 .colourSet = {6},
                 .colourMaps = 8,
                 .colourRecords = {.byte = 40, .size = 16, .count = 5}},
    .commandLine = {.makerSwitch = editor::MakerSwitch::kInsideWord, .readsAtStart = true},
    .slots = {.menuBar = {.sheet = 0, .item = 220},
              .firstMenu = {.sheet = 1, .item = 230},
              .question = {.sheet = 28, .item = 238},
              .fileName = {.sheet = 29, .item = 217},
              .browser = {.sheet = 30, .item = 218},
              .list = {.sheet = 31, .item = 240}},
    .browser = {.previewWidth = 21},
    .messageLength = 80,
    .altCharacters = screen::AltCharacters::kKeyWord,
};

}  // namespace zarn::varianta
