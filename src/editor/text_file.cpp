/*
 * Splits a text into sections by key and hands out their lines by reference. Index fills the map,
 * and the lookups all go through FindSection, whose null Lines turns into a fatal error. The
 * references hold until the next Index clears the map.
 */
#include "editor/text_file.h"

#include "support/arithmetic.h"
#include "support/format.h"
#include "support/text.h"

namespace zarn::editor {
namespace {

constexpr int kSectionLimit = 512;

}  // namespace

// The number is padded but not cut, so 1000 keeps its four digits.
std::string NumberedKey(std::string_view prefix, int number) {
  return support::Format("%s%03d", prefix, number);
}

void TextFile::Index(std::string_view contents) {
  sections_.clear();
  Section* section = nullptr;
  int headers = 0;
  for (std::string& line : support::SplitLines(contents)) {
    if (line == "#") {
      section = nullptr;
    } else if (line.starts_with('#')) {
      // Repeated keys count too, and the 512th header is already fatal, so a file can have 511.
      if (++headers == kSectionLimit) platform::FatalError(console_, "too many gtex.");
      const auto [entry, isNew] = sections_.try_emplace(line.substr(1));
      // Without a section the lines that follow are dropped.
      section = isNew ? &entry->second : nullptr;
    } else if (section) {
      section->push_back(std::move(line));
    }
  }
}

const TextFile::Section* TextFile::FindSection(std::string_view key) const {
  const auto entry = sections_.find(key);
  return entry == sections_.end() ? nullptr : &entry->second;
}

const TextFile::Section& TextFile::Lines(std::string_view key) const {
  const Section* section = FindSection(key);
  if (!section) platform::FatalError(console_, "nothing gtex or ftex null.");
  return *section;
}

const std::string& TextFile::TextLine(std::string_view key, int line) const {
  // Index stores no line that begins with "#", so this cannot be mistaken for text.
  static const std::string kEnd = "#";
  const Section& section = Lines(key);
  return line >= 0 && line < support::Count(section) ? section[line] : kEnd;
}

}  // namespace zarn::editor
