#include "platform/terminal/palette.h"

#include <cstdlib>

namespace zarn::platform {
namespace {

constexpr int kEgaColours = 64;
constexpr int kPowerOnColours[] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
// The PC counts blue, green, red; a terminal counts red, green, blue.
constexpr std::uint8_t kAnsiColours[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr int kDarkColours = 8;

// Colours 16 to 231 are a cube of red, green and blue in six steps each.
constexpr int kCubeStart = 16;
constexpr int kCubeSide = 6;
constexpr int kCubeSteps[] = {0, 1, 3, 5};  // the nearest to no, one, two and three thirds

using Thirds = std::array<int, 3>;  // red, green, blue

// An EGA colour is the bits rgbRGB, where a capital gives two thirds and a small letter one.
Thirds ThirdsOf(int egaColour) {
  const auto level = [egaColour](int bit) {
    return 2 * (egaColour >> bit & 1) + (egaColour >> (bit + 3) & 1);
  };
  return {level(2), level(1), level(0)};
}

std::uint8_t CubeColour(int egaColour) {
  int place = 0;
  for (const int thirds : ThirdsOf(egaColour)) place = place * kCubeSide + kCubeSteps[thirds];
  return kCubeStart + place;
}

int Distance(int egaColour, int other) {
  const Thirds a = ThirdsOf(egaColour);
  const Thirds b = ThirdsOf(other);
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

std::uint8_t NearestAnsiColour(int egaColour) {
  int best = 0;
  for (int i = 1; i < Palette::kRegisters; ++i) {
    if (Distance(egaColour, kPowerOnColours[i]) < Distance(egaColour, kPowerOnColours[best])) {
      best = i;
    }
  }
  return kAnsiColours[best];
}

struct ColourCodes {
  int firstDark;
  int firstBright;
  const char* indexed;
};

std::string Parameters(int colour, const ColourCodes& codes) {
  if (colour >= kCubeStart) return codes.indexed + std::to_string(colour);
  const int first = colour < kDarkColours ? codes.firstDark : codes.firstBright;
  return std::to_string(first + colour % kDarkColours);
}

}  // namespace

Palette::Palette(bool has256Colours) : has256Colours_(has256Colours) {
  for (int i = 0; i < kRegisters; ++i) Set(i, kPowerOnColours[i]);
}

void Palette::Set(int number, int egaColour) {
  if (number < 0 || number >= kRegisters || egaColour < 0 || egaColour >= kEgaColours) return;
  colours_[number] = has256Colours_ ? CubeColour(egaColour) : NearestAnsiColour(egaColour);
}

std::string ForegroundParameters(int terminalColour) {
  return Parameters(terminalColour, {30, 90, "38;5;"});
}

std::string BackgroundParameters(int terminalColour) {
  return Parameters(terminalColour, {40, 100, "48;5;"});
}

}  // namespace zarn::platform
