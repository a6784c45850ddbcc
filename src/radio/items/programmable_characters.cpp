/*
 * Edits, draws and prints characters that are stored as one word each, with a bit for each
 * segment. Segments turns a word into a string of letters, and the cell, the large drawing and the
 * printed page are all made from that string. The drawing and the page also need the grid from the
 * text file, which tells which segment a place on the screen or paper belongs to.
 */
#include "radio/items/programmable_characters.h"

#include "editor/sheets/control.h"
#include "radio/items/value_editors.h"
#include "screen/markup.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::radio {
namespace {

using support::Count;

constexpr char kDark = '_';
constexpr support::Word kPattern{0};
constexpr support::Point kGlyphPlace{2, 2};
constexpr int kPerBox = 4;
constexpr int kGlyphColumns = 17;  // on paper, with the character's name in front
// Four columns of 17, each with a bar behind it, less the last bar, which is the box's own edge: 4
// * 18 - 1 = 71.
constexpr int kBoxWidth = kPerBox * (kGlyphColumns + 1) - 1;

// The rows of a character in which each cell holds the letter of its segment, or a blank.
std::vector<std::string> Grid(const editor::TextFile& texts) {
  std::vector<std::string> grid;
  // The markup is removed so that a character's index in the line is its column.
  for (const std::string& line : texts.Lines("cs_pcg")) grid.push_back(screen::VisibleText(line));
  return grid;
}

// A blank in the grid is never lit, because dark segments are "_" in the string. For the same
// reason the grid must not use "_" as a cell.
bool IsLit(const std::string& segments, char letter) {
  return support::FindCharIndex(segments, letter) >= 0;
}

}  // namespace

std::string ProgrammableCharacters::Segments(support::ConstMemory image, int character) const {
  const int pattern = image.Sub(words[character]).Get(kPattern);
  std::string segments(kSegmentCount, kDark);
  for (int i = 0; i < kSegmentCount; ++i) {
    // The letter follows from the segment's index and the bit from the table, so segments may lie
    // in the word in any order.
    if ((pattern >> segmentBits[i] & 1) != 0) segments[i] = static_cast<char>('a' + i);
  }
  return segments;
}

std::string ProgrammableCharacters::operator()(const Cell& cell) const {
  const support::Memory word = cell.image.Sub(words[cell.row]);
  int all = 0;
  for (const int bit : segmentBits) all |= 1 << bit;
  // Bits that belong to no segment are dropped here and stay cleared, since the word is written
  // back below whatever the key was.
  int pattern = word.Get(kPattern) & all;
  // Other keys fall outside 0..13 and change nothing. "c" and "C" both give 2, and turn the third
  // segment over.
  const int segment = support::UpperChar(cell.key) - 'A';
  if (segment >= 0 && segment < kSegmentCount) pattern ^= 1 << segmentBits[segment];
  // Space clears a character that has anything lit, and lights all segments of an empty one.
  if (cell.key == platform::key::kSpace) pattern = pattern != 0 ? 0 : all;
  word.Set(kPattern, pattern);
  return Segments(cell.image, cell.row);
}

void ProgrammableCharacters::DrawGlyph(const editor::TextFile& texts, support::ConstMemory image,
                                       const editor::Sheet& sheet, screen::Window& window) const {
  const std::string segments = Segments(image, sheet.row);
  int y = kGlyphPlace.y;
  for (const std::string& row : Grid(texts)) {
    std::string line;
    for (const char letter : row) {
      // Each cell carries its own colour, so a dark segment still shows its letter and the user
      // can see which key lights it.
      line += support::Format(IsLit(segments, letter) ? "`j%c" : "`Z%c", letter);
    }
    window.PutLine({kGlyphPlace.x, y++}, line);
  }
}

std::vector<std::string> ProgrammableCharacters::Print(const editor::TextFile& texts,
                                                       support::ConstMemory image) const {
  const std::string rule = "+" + support::Repeat('-', kBoxWidth) + "+";
  const std::string_view title = "Programable Characters";
  // The title has 22 characters, so it is set flush right in (71 + 22) / 2 = 46 columns. That puts
  // 24 blanks before it, and the padding below adds 25 behind.
  const std::string centred = support::PadLeft(title, (kBoxWidth + Count(title)) / 2);
  std::vector<std::string> page = {rule, "|" + support::PadText(centred, kBoxWidth) + "|", rule};

  const std::vector<std::string> grid = Grid(texts);
  // Each box reads four characters, so the table's count must be a multiple of four. For 16 the
  // boxes start at 0, 4, 8 and 12.
  for (int first = 0; first < words.count; first += kPerBox) {
    for (int y = 0; y < Count(grid); ++y) {
      std::string line = "|";
      for (int character = first; character < first + kPerBox; ++character) {
        const std::string segments = Segments(image, character);
        // The name stands on the first line alone; three blanks hold its place on the others,
        // which leaves 14 columns for the grid.
        std::string cells = y == 0 ? support::Format("(%c)", 'A' + character) : "   ";
        for (const char letter : grid[y]) cells += IsLit(segments, letter) ? '#' : ' ';
        line += support::FitText(cells, kGlyphColumns) + "|";
      }
      page.push_back(std::move(line));
    }
    page.push_back(rule);
  }
  return page;
}

std::string OpenCharacterSheet::operator()(const Cell& cell) const {
  if (IsEditingKey(cell.key)) {
    // The whole chain that this sheet belongs to is made inactive before the child sheet is
    // requested, not just the sheet with the cell.
    for (editor::Sheet* member : cell.sheet.Chain()) {
      cell.tools.sheets.SetSheetWindowState(*member, editor::SheetState::kInactive);
    }
    cell.tools.control.PostControlCommand(sheet, editor::ControlCommand::kChild,
                                          editor::SheetState::kInactive);
  }
  return "`e  Edit";
}

}  // namespace zarn::radio
