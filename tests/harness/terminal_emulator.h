// What a real terminal makes of a program's output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/geometry.h"

struct VTerm;

namespace zarn::harness {

// The terminal's colour numbers, 0 to 255; -1 for its default.
struct CellColours {
  int foreground = -1;
  int background = -1;
  bool operator==(const CellColours&) const = default;
};

class TerminalEmulator {
 public:
  explicit TerminalEmulator(support::Size size);
  TerminalEmulator(const TerminalEmulator&) = delete;
  TerminalEmulator& operator=(const TerminalEmulator&) = delete;

  void Feed(std::string_view bytes);
  void Resize(support::Size size);

  // In UTF-8, without the blanks at the end.
  std::string Row(int y) const;
  // All rows, each with a line end.
  std::string Text() const;
  bool Shows(std::string_view text) const;
  CellColours ColoursAt(support::Point place) const;
  // Nothing while it is hidden.
  std::optional<support::Point> Cursor() const;
  bool OnAlternateScreen() const { return alternateScreen_; }

 private:
  support::Size Size() const;

  std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
  std::string unfed_;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
};

}  // namespace zarn::harness
