/*
 * Reads, replaces, appends to, removes and locks files by host path, and answers questions about
 * names and directories. Failures mostly come from errno by way of LastError, so errno must be
 * read before another system call can change it. A replacement is written in full to a scratch
 * file beside the target and then renamed over it, so that the old contents stay in place until
 * the new ones are complete. Devices are refused for reading and removal, and replacing one turns
 * into appending.
 */
#include "platform/host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host/descriptor.h"

namespace zarn::platform {
namespace {

// 8 MiB, or 8,388,608 bytes; a file of exactly this size is still read.
constexpr std::size_t kLargestFile = std::size_t{8} << 20;
constexpr mode_t kNewFileMode = 0666;  // less the user's umask
// Ends the walk when links lead in a circle, as when a leads to b and b to a.
constexpr int kMostLinks = 40;
constexpr int kFirstYear = 1900;
// How long a printer may refuse further text.
constexpr std::chrono::seconds kDevicePatience{20};

using Status = struct stat;

// Call this straight after the failed call. ELOOP gives the same error that ReplaceHostFile
// returns when FollowLinks gives up.
FileError LastError() {
  switch (errno) {
    case ENOENT: return FileError::kNotFound;
    case ENOTDIR:
    case ELOOP: return FileError::kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL: return FileError::kBadName;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return FileError::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError::kDiskFull;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return FileError::kDriveNotReady;
    default: return FileError::kInputOutput;
  }
}

std::optional<Status> StatusOf(const std::string& path) {
  Status status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// The missing permission binds the superuser too, as DOS's read-only attribute binds everybody.
bool IsReadOnly(const std::string& path) {
  // A file without status counts as writable here, which lets a new one be made; other troubles
  // show up in the call that follows.
  const std::optional<Status> status = StatusOf(path);
  return status && ((status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                    access(path.c_str(), W_OK) != 0);
}

// Unlike RealHostPath this also finds a file that is yet to be made.
std::optional<std::string> FollowLinks(std::string path) {
  for (int links = 0; links < kMostLinks; ++links) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    // readlink fails on whatever is not a link, a missing file included, so this is the end of the
    // chain.
    if (length < 0) return path;
    // A relative target counts from the link's own directory: /a/b leading to c becomes /a/c,
    // while one leading to /x becomes /x.
    path = JoinHostPath(HostParent(path), target.substr(0, length));
  }
  return std::nullopt;
}

// Only an attempt: some file systems know no owners or permissions, and only the superuser may
// give a file away.
void TakeOverPermissions(const Descriptor& file, const Status& old) {
  if (fchown(file.Number(), old.st_uid, old.st_gid) != 0) {
    // When the owner cannot be kept, the group still may be.
    [[maybe_unused]] const int result = fchown(file.Number(), geteuid(), old.st_gid);
  }
  // Unlike the mode given to open, this one is not cut by the umask. ACCESSPERMS is 0777, so
  // set-user-ID, set-group-ID and sticky bits are not carried over.
  fchmod(file.Number(), old.st_mode & ACCESSPERMS);
}

FileFailure WriteNewFile(const std::string& path, std::string_view contents,
                         const std::optional<Status>& old) {
  // O_EXCL makes this fail on a name that exists, even a dangling link, instead of writing into
  // something else.
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
  if (!file) return LastError();
  if (old) TakeOverPermissions(file, *old);
  // The data must be on the disk before the caller renames the file, or a power cut could leave
  // the final name with incomplete contents. Closing counts too, as some file systems report a
  // failed write only then.
  if (!WriteAll(file.Number(), contents) || fsync(file.Number()) != 0 || !file.Close()) {
    return LastError();
  }
  return std::nullopt;
}

// Makes a new name survive a power cut, where the file system can.
void FlushDirectory(const std::string& path) {
  const Descriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory) fsync(directory.Number());
}

// flock ties the lock to the open file, so keeping the descriptor is all it takes to keep the
// lock.
class HostLock final : public FileLock {
 public:
  explicit HostLock(Descriptor file) : file_(std::move(file)) {}

 private:
  Descriptor file_;
};

}  // namespace

std::string JoinHostPath(std::string_view directory, std::string_view name) {
  if (name.starts_with('/')) return std::string(name);
  std::string path(directory);
  if (!path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string HostParent(std::string_view path) {
  // Keeps at least one character: in "/a" the last slash is at 0, which gives "/", while "/a/b"
  // gives "/a".
  return std::string(path.substr(0, std::max<std::size_t>(path.rfind('/'), 1)));
}

std::optional<std::string> RealHostPath(const std::string& path) {
  std::string real(PATH_MAX, '\0');
  if (realpath(path.c_str(), real.data()) == nullptr) return std::nullopt;
  return real.substr(0, real.find('\0'));
}

HostKind KindOf(const std::string& path) {
  const std::optional<Status> status = StatusOf(path);
  if (!status) return HostKind::kMissing;
  if (S_ISREG(status->st_mode)) return HostKind::kFile;
  return S_ISDIR(status->st_mode) ? HostKind::kDirectory : HostKind::kDevice;
}

FileTime ChangeTimeOf(const std::string& path) {
  // A file without status gets time 0, the start of the Unix epoch in local time.
  const std::time_t changed = StatusOf(path).value_or(Status{}).st_mtime;
  std::tm local{};
  localtime_r(&changed, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + kFirstYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool IsHostEntry(const std::string& path) {
  Status status{};
  return lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> HostNamesIn(const std::string& directory) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
  // A directory that cannot be opened looks the same as an empty one.
  if (!stream) return names;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  // readdir promises no order.
  std::ranges::sort(names);
  return names;
}

FileFailure CheckHostDirectory(const std::string& path) {
  // The added "/." makes stat fail with ENOTDIR on a plain file, and with EACCES on a directory
  // that may not be searched.
  if (StatusOf(JoinHostPath(path, "."))) return std::nullopt;
  return errno == ENOENT ? FileError::kPathNotFound : LastError();
}

support::Result<std::string, FileError> ReadHostFile(const std::string& path) {
  // Merely opening a device may block, or move its lines.
  const std::optional<Status> status = StatusOf(path);
  if (!status) return LastError();
  const auto size = static_cast<std::size_t>(status->st_size);
  if (!S_ISREG(status->st_mode)) return FileError::kAccessDenied;
  if (size > kLargestFile) return FileError::kTooLarge;

  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return LastError();
  // The size dates from the stat above. A file that has grown since is read only that far; one
  // that has shrunk stops at a count of 0 and is trimmed below.
  std::string contents(size, '\0');
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t count = read(file.Number(), &contents[filled], size - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) filled += count;
  }
  contents.resize(filled);
  return contents;
}

FileFailure ReplaceHostFile(const std::string& path, std::string_view contents) {
  const HostKind kind = KindOf(path);
  // Renaming a file over a device would put a plain file in the device's place.
  if (kind == HostKind::kDevice) return AppendHostFile(path, contents);
  if (kind == HostKind::kDirectory || IsReadOnly(path)) return FileError::kAccessDenied;
  // The rename must hit the file at the end of the links, or it would replace the link itself.
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return FileError::kPathNotFound;

  const std::string directory = HostParent(*target);
  // It lies in the target's directory because rename cannot cross file systems. The process number
  // keeps running programs apart: number 1234 uses .zarn1234.tmp.
  const std::string scratch = JoinHostPath(directory, ".zarn" + std::to_string(getpid()) + ".tmp");
  unlink(scratch.c_str());  // a killed program with the same number may have left it
  FileFailure failure = WriteNewFile(scratch, contents, StatusOf(*target));
  if (!failure && std::rename(scratch.c_str(), target->c_str()) != 0) failure = LastError();
  if (failure) {
    // The failure was recorded before this call, which may change errno.
    unlink(scratch.c_str());
  } else {
    FlushDirectory(directory);
  }
  return failure;
}

FileFailure AppendHostFile(const std::string& path, std::string_view contents) {
  if (IsReadOnly(path)) return FileError::kAccessDenied;
  // With O_NONBLOCK a pipe that nobody reads fails at once with ENXIO, hence kDriveNotReady, where
  // the open would otherwise wait.
  Descriptor file(open(path.c_str(),
                       O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                       kNewFileMode));
  if (!file || !WriteAll(file.Number(), contents, kDevicePatience) || !file.Close()) {
    return LastError();
  }
  return std::nullopt;
}

FileFailure RemoveHostFile(const std::string& path) {
  // unlink asks for write permission on the directory, not on the file, so a read-only file has to
  // be turned away here.
  if (KindOf(path) == HostKind::kDevice || IsReadOnly(path)) return FileError::kAccessDenied;
  if (unlink(path.c_str()) != 0) return LastError();
  return std::nullopt;
}

std::unique_ptr<FileLock> LockHostFile(const std::string& path) {
  // Without O_CLOEXEC, so that a started program holds the lock even when this one has died.
  Descriptor file(open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, kNewFileMode));
  // LOCK_NB gives up at once when another holds the lock; the caller gets null for that as well as
  // for a file that cannot be opened.
  if (!file || flock(file.Number(), LOCK_EX | LOCK_NB) != 0) return nullptr;
  return std::make_unique<HostLock>(std::move(file));
}

}  // namespace zarn::platform
