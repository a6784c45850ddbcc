// The 16 characters that a dealer draws from the 14 segments, "a" to "n", of the radio's display.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/items/item.h"
#include "editor/sheets/sheet_descriptor.h"
#include "editor/text_file.h"
#include "support/memory.h"

namespace zarn::radio {

constexpr int kSegmentCount = 14;

// As a row's action it edits the character of the cell's row.
struct ProgrammableCharacters {
  support::Table words;                        // one for each character
  std::array<int, kSegmentCount> segmentBits;  // the word's other bits are kept clear

  std::string operator()(const editor::Cell& cell) const;

  // "a_c__...": the letters of the segments that are lit.
  std::string Segments(support::ConstMemory image, int character) const;

  // For `decorate`: the character under the sheet's cursor, large, in front of the rows.
  void DrawGlyph(const editor::TextFile& texts, support::ConstMemory image,
                 const editor::Sheet& sheet, screen::Window& window) const;

  // For `printAppendix`: all characters, four to a box.
  std::vector<std::string> Print(const editor::TextFile& texts, support::ConstMemory image) const;
};

// The action of the cell that opens their sheet.
struct OpenCharacterSheet {
  editor::SheetId sheet;
  std::string operator()(const editor::Cell& cell) const;
};

}  // namespace zarn::radio
