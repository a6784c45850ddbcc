// The PC's 16 palette registers, as colours of the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zarn::platform {

// Of 256 colours only those from 16 on are used, because no theme changes them.
class Palette {
 public:
  static constexpr int kRegisters = 16;

  explicit Palette(bool has256Colours);

  // Does nothing for a register or an EGA colour that does not exist.
  void Set(int number, int egaColour);
  std::uint8_t TerminalColour(int number) const { return colours_[number]; }
  bool operator==(const Palette&) const = default;

 private:
  bool has256Colours_;
  std::array<std::uint8_t, kRegisters> colours_{};
};

// The parameters that select a terminal colour in the sequence ESC [ ... m.
std::string ForegroundParameters(int terminalColour);
std::string BackgroundParameters(int terminalColour);

}  // namespace zarn::platform
