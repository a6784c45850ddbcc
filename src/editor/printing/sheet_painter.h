// Sheets as they go on paper: composed as on the screen, but whole, and in plain ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/sheets/sheets.h"

namespace zarn::editor {

// Lines and corners become "|", "-" and "+", and blocks become blanks.
std::string BoxCharsToAscii(std::string_view text);

// Lines of one length, and the place on the screen of the first one's first character.
struct Picture {
  support::Point place;
  std::vector<std::string> lines;
};

// A sheet's columns between two of its print breaks, a window-full or a bank of rows to a
// picture. Each picture has the sheet's header.
using PrintPass = std::vector<Picture>;

class SheetPainter {
 public:
  SheetPainter(const Sheets& sheets, platform::Console& console,
               const screen::ScreenBuildParams& params)
      : sheets_(sheets), console_(console), params_(params) {}

  // Open or closed, the sheet itself stays as it is.
  std::vector<PrintPass> Paint(const Sheet& sheet) const;

 private:
  PrintPass PaintPass(Sheet& copy) const;

  const Sheets& sheets_;
  platform::Console& console_;
  screen::ScreenBuildParams params_;
};

}  // namespace zarn::editor
