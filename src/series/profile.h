// The series editor's build of the framework.
#pragma once

#include "editor/profile.h"
#include "series/ids.h"

namespace zarn::series {

// The settings words step by two: these two are 0 and 2, and kProfile goes on with the port at 4
// and the colour set at 6.
constexpr editor::SettingsWord kPmrSetting{0};
constexpr editor::SettingsWord kExtendedSetting{2};
// Counts only while something is printed, and so is 0 in the file.
constexpr support::Byte kPrintCounter{88};

// The numbers of the settings hang together. Three colour records of 16 bytes from byte 40 take
// bytes 40 to 87, kPrintCounter is byte 88, and that makes the size of 89. A fourth record would
// run over the counter unless the counter and the size move too.
constexpr editor::EditorProfile kProfile{
    .program = "RPT4350",
    .dataExtension = ".ZCF",
    .exchangeExtension = ".ZCT",
    .transferProgram = "RPT4350C",
    .screen = {.maxRows = 50, .windows = 50, .heapBytes = 65000},
    .settings = {.size = 89,
                 .port = {4},
                 .colourSet = {6},
                 .colourMaps = 8,
                 .colourRecords = {.byte = 40, .size = 16, .count = 3},
                 .leadingFlags = 2},
    .commandLine = {.makerSwitch = editor::MakerSwitch::kWholeWord,
                    .readsAtStart = true,
                    .portOptionNeedsSettings = true},
    .slots = {.menuBar = {.sheet = 0, .item = 214},
              .firstMenu = {.sheet = 1, .item = 220},
              .question = {.sheet = 33, .item = 228},
              .fileName = {.sheet = 34, .item = 230},
              .browser = {.sheet = 35, .item = 231},
              .list = {.sheet = 40, .item = 232}},
    .browser = {.maxRows = 100, .dates = editor::DateStyle::kMonthName, .previewWidth = 37},
    .dialogHintPage = hint::kDialogs,
};

}  // namespace zarn::series
