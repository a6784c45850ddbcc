#include "transfer/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "support/arithmetic.h"
#include "support/decimal.h"
#include "support/text.h"

namespace zarn::transfer {
namespace {

constexpr int kMostWords = 9;
constexpr std::string_view kRedirections = "|><";
constexpr std::string_view kSeparators = ";\"\x1B";
constexpr std::string_view kHexPrefix = "&H";

int LongToWord(std::int64_t value) { return static_cast<std::int16_t>(value); }

std::int64_t LeadingHex(std::string_view text) {
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return value;
}

std::int64_t LeadingDecimal(std::string_view text) {
  const std::string_view number = text.substr(0, text.find_first_not_of("+-.0123456789"));
  return std::llround(support::ParseReal(number).value_or(0));
}

// The words as they stand, in the case in which they were given.
std::vector<std::string> CutIntoWords(std::string_view line) {
  std::string text(line.substr(0, line.find_first_of(kRedirections)));
  for (const char separator : kSeparators) std::ranges::replace(text, separator, ' ');

  std::vector<std::string> words;
  for (std::string& word : support::Split(text, ' ')) {
    if (!word.empty() && support::Count(words) < kMostWords) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

// The line is split as DOS splits it before a word is taken for a host path, so that a ";" beside
// a "/" still parts two words. A host path therefore holds no blank, ";" or double quote.
std::string CommandLine(platform::Arguments arguments, platform::Drives& drives,
                        std::string_view pathOptions) {
  std::string line;
  for (const std::string& argument : arguments) line += argument + ' ';
  std::string words;
  for (const std::string& word : CutIntoWords(line)) {
    const bool namesPath = word.size() > kOptionLength && (word[0] == '/' || word[0] == '-') &&
                           support::FindCharIndex(pathOptions, support::UpperChar(word[1])) >= 0;
    std::optional<std::string> hostPath = drives.FromHostPath(word);
    if (!hostPath && namesPath) {
      const std::string value = word.substr(kOptionLength);
      hostPath = word.substr(0, kOptionLength) + drives.FromHostPath(value).value_or(value);
    }
    words += hostPath.value_or(word) + ' ';
  }
  return words;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words = CutIntoWords(line);
  for (std::string& word : words) {
    word = support::UpperText(word);
    if (word.starts_with('-')) word.front() = '/';
  }
  return words;
}

int ReadNumber(std::string_view text) {
  const std::string number = support::UpperText(support::RemoveSpaces(text));
  return LongToWord(number.starts_with(kHexPrefix) ? LeadingHex(number.substr(kHexPrefix.size()))
                                                   : LeadingDecimal(number));
}

}  // namespace zarn::transfer
