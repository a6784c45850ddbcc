// DOS paths as text: a drive, directories between backslashes, and an 8.3 name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarn::platform {

struct DirRecord {
  int drive = 0;     // 1 = A
  std::string path;  // no trailing backslash, except for the root
  bool operator==(const DirRecord&) const = default;
};

// The drive letter, a colon and the path as it stands.
std::string PathOf(const DirRecord& directory);
// "C:\DATA" and "NEW.ZCF" give "C:\DATA\NEW.ZCF".
std::string MakeFullPath(const DirRecord& directory, std::string_view name);

struct FileArgument {
  DirRecord directory;  // as it was written: the path may be relative or empty
  std::string name;     // cut to 8.3
};

// Upper-cases the argument and splits it behind its last "\" or "/".
FileArgument SplitFileArgument(std::string_view argument, int currentDrive);

bool HasWildcards(std::string_view name);
// In a mask "?" stands for one character or none, and "*" for the rest of the base or extension.
bool MatchesMask(std::string_view name, std::string_view mask);

// The number of the drive that the path begins with; nothing when it names none.
std::optional<int> DriveOf(std::string_view path);

// An 8.3 name, in either case, that is no device name.
bool IsShortName(std::string_view name);
// "county-vans.zcf" and 2 give "COUNTY~2.ZCF". The host's name is in UTF-8, the alias in the
// screen's code page, which keeps "Größe.ZCF" readable as "GRößE~1.ZCF"; "_" stands for a
// character that the code page lacks.
std::string MakeAlias(std::string_view hostName, int number);
// "PRN", "NUL", "CON" or "COM1" to "COM4" for such a name in either case and with any extension.
std::optional<std::string> DeviceName(std::string_view name);

}  // namespace zarn::platform
