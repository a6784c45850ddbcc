#include "platform/host/path_map.h"

#include <algorithm>

#include "platform/host/files.h"
#include "platform/terminal/code_page.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

bool SuitsNewFile(std::string_view name) {
  const auto allowed = [](char c) {
    return c >= ' ' && c <= '~' && support::FindCharIndex("\"*:<>?|", c) < 0;
  };
  return !name.starts_with('.') && std::ranges::all_of(name, allowed);
}

}  // namespace

support::Result<std::string, FileError> PathMap::ToHost(std::string_view dosPath,
                                                        const std::string& from) {
  const std::optional<int> drive = DriveOf(dosPath);
  if (drive.value_or(kHostDrive) != kHostDrive) return FileError::kDriveNotReady;
  std::string rest(dosPath.substr(drive ? 2 : 0));
  if (rest.find('\0') != std::string::npos) return FileError::kBadName;
  std::ranges::replace(rest, '\\', '/');

  std::string path = rest.starts_with('/') ? "/" : from;
  for (const std::string& name : support::Split(rest, '/')) {
    if (name.empty() || name == ".") continue;
    if (const FileFailure failure = CheckHostDirectory(path)) return *failure;
    auto next = Step(path, name);
    if (!next) return next;
    path = *next;
  }
  return path;
}

support::Result<std::string, FileError> PathMap::Step(const std::string& directory,
                                                      std::string name) {
  if (name == "..") return HostParent(directory);
  if (name.find_first_not_of('.') == std::string::npos) return FileError::kBadName;
  if (name.ends_with('.')) name.pop_back();  // "NAME." has an empty extension
  if (const auto found = NamesIn(directory).FindScreenName(name)) {
    return JoinHostPath(directory, *found);
  }
  if (!SuitsNewFile(name)) return FileError::kBadName;
  return JoinHostPath(directory, name);
}

std::string PathMap::ToDos(const std::string& hostPath) {
  std::string dosPath;
  std::string directory = "/";
  for (const std::string& name : support::Split(hostPath, '/')) {
    if (name.empty()) continue;
    dosPath += '\\' + NamesIn(directory).Pin(name);
    directory = JoinHostPath(directory, name);
  }
  return dosPath.empty() ? "\\" : dosPath;
}

std::string PathMap::Complete(std::string_view hostPath, const std::string& from) {
  std::string path = hostPath.starts_with('/') ? "/" : from;
  for (const std::string& name : support::Split(hostPath, '/')) {
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      // On the host this leads to the parent of a link's target, not back over the link.
      path = HostParent(RealHostPath(path).value_or(path));
    } else if (IsHostEntry(JoinHostPath(path, name))) {
      path = JoinHostPath(path, name);
    } else {
      path = JoinHostPath(path, FindName(path, name).value_or(name));
    }
  }
  return path;
}

// A name that the host lacks may be a short name or an alias, and an alias with letters of the
// screen's upper half comes in UTF-8 when it is typed from the screen into a host path or a shell.
std::optional<std::string> PathMap::FindName(const std::string& directory,
                                             const std::string& name) {
  if (auto found = NamesIn(directory).Find(name)) return found;
  const std::optional<std::string> shown = ScreenSpelling(name);
  return shown ? NamesIn(directory).FindScreenName(*shown) : std::nullopt;
}

DirectoryNames& PathMap::NamesIn(const std::string& directory) {
  return directories_.try_emplace(directory, directory).first->second;
}

}  // namespace zarn::platform
