// DOS paths as text: a drive, directories between backslashes, and an 8.3 name.
#pragma once

#include <string>
#include <string_view>

namespace zarn::platform {

struct DirRecord {
  int drive = 0;     // 1 = A
  std::string path;  // no trailing backslash, except for the root
  bool operator==(const DirRecord&) const = default;
};

// "C:\DATA" and "NEW.ZCF" give "C:\DATA\NEW.ZCF".
std::string MakeFullPath(const DirRecord& directory, std::string_view name);

struct FileArgument {
  DirRecord directory;  // as it was written: the path may be relative or empty
  std::string name;     // cut to 8.3
};

// Upper-cases the argument and splits it behind its last "\" or "/".
FileArgument SplitFileArgument(std::string_view argument, int currentDrive);

bool HasWildcards(std::string_view name);

}  // namespace zarn::platform
