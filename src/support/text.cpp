#include "support/text.h"

#include <algorithm>

#include "support/arithmetic.h"

namespace zarn::support {
namespace {

constexpr char kChoiceSeparator = '@';

}  // namespace

std::string UpperText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperChar(c);
  return upper;
}

std::string LowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string Trim(std::string_view text) {
  const auto last = text.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos) return {};
  const auto first = text.find_first_not_of(" \t");
  return std::string(text.substr(first, last + 1 - first));
}

std::string RemoveSpaces(std::string_view text) {
  std::string packed = Trim(text);
  std::erase(packed, ' ');
  return packed;
}

std::string PrintableText(std::string_view text, char replacement) {
  std::string printable(text);
  for (char& c : printable) {
    if (!IsPrintable(static_cast<unsigned char>(c))) c = replacement;
  }
  return printable;
}

std::string BlankControlCharacters(std::string_view text) {
  std::string blanked(text);
  for (char& c : blanked) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  return blanked;
}

std::string PadText(std::string_view text, int width, char fill) {
  return std::string(text) + Repeat(fill, width - Count(text));
}

std::string PadLeft(std::string_view text, int width, char fill) {
  return Repeat(fill, width - Count(text)).append(text);
}

std::string FitText(std::string_view text, int width, char fill) {
  return PadText(text.substr(0, std::max(width, 0)), width, fill);
}

std::string Repeat(char c, int count) { return std::string(std::max(count, 0), c); }

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

int FindCharIndex(std::string_view text, int code) {
  if (code > 0xFF) return -1;
  const auto index = text.find(static_cast<char>(code));
  return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  fields.reserve(std::ranges::count(text, separator) + 1);
  for (;;) {
    const auto end = text.find(separator);
    fields.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::string_view WithoutEndOfText(std::string_view text) {
  constexpr char kEndOfText = 0x1A;
  while (text.ends_with(kEndOfText)) text.remove_suffix(1);
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::vector<std::string> Choices(std::string_view line) { return Split(line, kChoiceSeparator); }

std::string ChoiceText(std::string_view line, int field) {
  if (field < 0) return {};
  for (; field > 0; --field) {
    const auto end = line.find(kChoiceSeparator);
    if (end == std::string_view::npos) return {};
    line.remove_prefix(end + 1);
  }
  return std::string(line.substr(0, line.find(kChoiceSeparator)));
}

}  // namespace zarn::support
