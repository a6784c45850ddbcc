// The editor's text file: sections of lines, each behind a line "#" and its key.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace zarn::editor {

// The key of a numbered section: "KM" and 4 give "KM004".
std::string NumberedKey(std::string_view prefix, int number);

// Asking for a section that the file does not have is fatal, except through FindSection.
class TextFile {
 public:
  using Section = std::vector<std::string>;

  explicit TextFile(platform::Console& console) : console_(console) {}

  // Takes the file's contents in place of all that it held. Of two sections with one key, the
  // first counts.
  void Index(std::string_view contents);

  // Null when there is no such section.
  const Section* FindSection(std::string_view key) const;
  const Section& Lines(std::string_view key) const;

  // Behind the last line of a section stands "#".
  const std::string& TextLine(std::string_view key, int line) const;
  const std::string& Text(std::string_view key) const { return TextLine(key, 0); }

  // For a section whose lines do not have the form that its reader needs.
  [[noreturn]] void Refuse(std::string_view reason) const {
    platform::FatalError(console_, reason);
  }

 private:
  platform::Console& console_;
  std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace zarn::editor
