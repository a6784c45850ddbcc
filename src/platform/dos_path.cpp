/*
 * Takes DOS paths and names apart and builds them, as text alone and without looking at any
 * directory. A path is cut at its drive and its last separator, and a name into base and extension
 * at its first dot, which the mask, the 8.3 test and the device test all build on. Only an alias
 * is made from the last dot, because a host name may hold several.
 */
#include "platform/dos_path.h"

#include <algorithm>

#include "platform/terminal/code_page.h"
#include "support/arithmetic.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

constexpr int kLastDrive = 26;
constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
// Space, dot and the wildcards are absent, so IsShortName refuses a name with one of them in
// either part.
constexpr std::string_view kNameSymbols = "!#$%&'()-@^_`{}~";
constexpr std::string_view kDevices[] = {"PRN", "NUL", "CON", "COM1", "COM2", "COM3", "COM4"};

// Both views point into the name that was split, which has to outlive them.
struct NameParts {
  std::string_view base;
  std::string_view extension;
};

NameParts SplitAt(std::string_view name, std::size_t dot) {
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// "A.B.C" gives "A" and "B.C"; the second dot then fails IsShortName's test of the extension.
NameParts SplitName(std::string_view name) { return SplitAt(name, name.find('.')); }

bool IsNameCharacter(char c) {
  return support::IsLetter(c) || support::IsDigit(c) ||
         kNameSymbols.find(c) != std::string_view::npos;
}

std::string CutToShortName(std::string_view name) {
  const NameParts parts = SplitName(name);
  std::string cut(parts.base.substr(0, kBaseLength));
  // Compared with the whole name, not by an empty extension, so that "NEW." keeps its dot while
  // "NEW" gets none.
  if (parts.base != name) cut.append(".").append(parts.extension.substr(0, kExtensionLength));
  return cut;
}

bool PartMatches(std::string_view part, std::string_view mask) {
  for (std::size_t i = 0; i < mask.size(); ++i) {
    // Whatever follows the "*" in the mask is ignored.
    if (mask[i] == '*') return true;
    if (mask[i] == '?') continue;
    if (i >= part.size() || support::UpperChar(part[i]) != support::UpperChar(mask[i])) {
      return false;
    }
  }
  return part.size() <= mask.size();
}

// The letters of the code page's upper half keep their case, as they do wherever a name is
// compared.
std::string AliasPart(std::string_view text, std::size_t length) {
  std::string part;
  for (const char c : text) {
    const bool kept = IsNameCharacter(c) || IsUpperHalf(c);
    if (c != ' ' && c != '.') part += kept ? support::UpperChar(c) : '_';
  }
  // Cut only now, so that dropped spaces and dots use up no room: "my long name" cut to 6 gives
  // "MYLONG".
  return part.substr(0, length);
}

}  // namespace

std::string PathOf(const DirRecord& directory) {
  const auto letter = static_cast<char>('A' + support::Limit(directory.drive, 1, kLastDrive) - 1);
  return std::string{letter, ':'} + directory.path;
}

std::string MakeFullPath(const DirRecord& directory, std::string_view name) {
  std::string path = PathOf(directory);
  if (!path.ends_with('\\')) path += '\\';
  return path.append(name);
}

FileArgument SplitFileArgument(std::string_view argument, int currentDrive) {
  const std::optional<int> drive = DriveOf(argument);
  std::string rest = support::UpperText(argument.substr(drive ? 2 : 0));
  std::ranges::replace(rest, '/', '\\');

  const auto separator = rest.rfind('\\');
  // The separator stays on at first, since the name begins at the path's length. The loop below
  // then drops it, except from the root: "\X" gives "\" and "X", "DATA\X" gives "DATA" and "X".
  std::string path = separator == std::string::npos ? "" : rest.substr(0, separator + 1);
  const std::string name = CutToShortName(rest.substr(path.size()));
  while (path.size() > 1 && path.ends_with('\\')) path.pop_back();
  return {{drive.value_or(currentDrive), path}, name};
}

bool HasWildcards(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

// The mask "*" has an empty extension and so takes only names without one; "*.*" takes both kinds.
bool MatchesMask(std::string_view name, std::string_view mask) {
  const NameParts parts = SplitName(name);
  const NameParts wanted = SplitName(mask);
  return PartMatches(parts.base, wanted.base) && PartMatches(parts.extension, wanted.extension);
}

std::optional<int> DriveOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':' || !support::IsLetter(path[0])) return std::nullopt;
  return support::UpperChar(path[0]) - 'A' + 1;
}

// A trailing dot needs its own test, since the empty extension behind it would pass the others.
bool IsShortName(std::string_view name) {
  const NameParts parts = SplitName(name);
  return !parts.base.empty() && parts.base.size() <= kBaseLength &&
         parts.extension.size() <= kExtensionLength && !name.ends_with('.') &&
         std::ranges::all_of(parts.base, IsNameCharacter) &&
         std::ranges::all_of(parts.extension, IsNameCharacter) && !DeviceName(name);
}

std::string MakeAlias(std::string_view hostName, int number) {
  // Counted in the screen's characters, which the programs' texts hold one to a byte.
  const std::string shown = FromUtf8(hostName);
  std::string_view name = shown;
  // The dot that hides a file begins no extension.
  if (name.starts_with('.')) name.remove_prefix(1);
  const NameParts parts = SplitAt(name, name.rfind('.'));
  const std::string tail = '~' + std::to_string(number);
  // The tail takes its room from the base: number 2 leaves six characters, as in "COUNTY~2", and
  // number 12 leaves five, as in "COUNT~12".
  const std::string base = AliasPart(parts.base, kBaseLength - tail.size()) + tail;
  const std::string extension = AliasPart(parts.extension, kExtensionLength);
  return extension.empty() ? base : base + '.' + extension;
}

std::optional<std::string> DeviceName(std::string_view name) {
  // Only the text before the first dot counts, so "con.txt" gives "CON".
  std::string base = support::UpperText(SplitName(name).base);
  if (std::ranges::find(kDevices, base) == std::end(kDevices)) return std::nullopt;
  return base;
}

}  // namespace zarn::platform
