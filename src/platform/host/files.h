// Files and directories under the host's own paths.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "support/result.h"

namespace zarn::platform {

// A name that begins with "/" stands for itself.
std::string JoinHostPath(std::string_view directory, std::string_view name);
// The parent of the root is the root.
std::string HostParent(std::string_view path);
// Absolute and without symbolic links; nothing when there is no such file.
std::optional<std::string> RealHostPath(const std::string& path);

enum class HostKind { kMissing, kFile, kDirectory, kDevice };  // pipes count as devices

// These two follow symbolic links.
HostKind KindOf(const std::string& path);
FileTime ChangeTimeOf(const std::string& path);
// True for a symbolic link that leads nowhere, too.
bool IsHostEntry(const std::string& path);
// Sorted, without "." and "..".
std::vector<std::string> HostNamesIn(const std::string& directory);
[[nodiscard]] FileFailure CheckHostDirectory(const std::string& path);

support::Result<std::string, FileError> ReadHostFile(const std::string& path);
// Keeps the file's permissions, and a symbolic link to it.
[[nodiscard]] FileFailure ReplaceHostFile(const std::string& path, std::string_view contents);
[[nodiscard]] FileFailure AppendHostFile(const std::string& path, std::string_view contents);
[[nodiscard]] FileFailure RemoveHostFile(const std::string& path);
std::unique_ptr<FileLock> LockHostFile(const std::string& path);

}  // namespace zarn::platform
