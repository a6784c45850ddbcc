// The sub-audible tones and the digital codes that open a channel's squelch, as they are written.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarn::radio {

// In tenths of a hertz.
constexpr std::array<int, 50> kCtcssTones{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// Five characters: " 67.0".
std::string ToneText(int tenths);
// The place in the list of the tone that was typed. It needs its point: "100" is a digital code.
std::optional<int> FindTone(std::span<const int> tones, std::string_view text);

struct SquelchCode {
  int number = 0;  // nine bits, written as three octal digits
  bool inverted = false;
  bool operator==(const SquelchCode&) const = default;
};

// "023N" or "023I".
std::string SquelchCodeText(SquelchCode code);
// Three octal digits, then "N", "I" or nothing. What follows the letter is ignored.
std::optional<SquelchCode> ParseSquelchCode(std::string_view text);

}  // namespace zarn::radio
