// Whole paths, translated between their DOS form and the host's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/host/directory_names.h"

namespace zarn::platform {

constexpr int kHostDrive = 3;  // C:

// Relative paths start from the host directory that is given with them.
class PathMap {
 public:
  // The directories on the way must exist; the last name may be that of a file to be made.
  support::Result<std::string, FileError> ToHost(std::string_view dosPath, const std::string& from);
  // The path, without its drive, of an absolute host path. It keeps its meaning from now on.
  std::string ToDos(const std::string& hostPath);
  // Makes a host path that a user typed absolute, and spells the names that exist as the host does.
  std::string Complete(std::string_view hostPath, const std::string& from);

  DirectoryNames& NamesIn(const std::string& directory);

 private:
  support::Result<std::string, FileError> Step(const std::string& directory, std::string name);
  std::optional<std::string> FindName(const std::string& directory, const std::string& name);

  std::map<std::string, DirectoryNames> directories_;
};

}  // namespace zarn::platform
