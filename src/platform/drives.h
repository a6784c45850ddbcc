// The host's files in their DOS view: drive C: is the root, names are 8.3 and ignore case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/config.h"
#include "platform/dos_path.h"
#include "support/result.h"

namespace zarn::platform {

enum class FileError {
  kNotFound,
  kPathNotFound,
  kBadName,
  kAccessDenied,
  kDiskFull,
  kDriveNotReady,  // this and the next are DOS's critical errors
  kInputOutput,
  kTooLarge,  // over 8 MiB, which no file that the programs make comes near
};

// Nothing when all went well.
using FileFailure = std::optional<FileError>;

// Text mode writes CR LF for "\n", and reads either line end as "\n".
enum class FileMode { kText, kBinary };

struct FileTime {
  int year, month, day, hour, minute;  // local time; January is 1
};

struct DirEntry {
  std::string name;  // 8.3 in the code page, A to Z in upper case; or ".."
  bool isDirectory = false;
  FileTime changed{};
};

// Held until it is destroyed, or until the program and the programs that it started have ended.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// Every path is a DOS path; a relative one starts from the current directory, which belongs to
// this object and is at first the start directory.
class Drives {
 public:
  // The two directories are host paths. The settings name the printer.
  Drives(const std::string& startDirectory, const std::string& programDirectory,
         const Config& config);
  ~Drives();

  DirRecord StartDir();
  DirRecord ProgramDir();
  DirRecord GetCurrentDir();
  // The path may be relative or empty. A failure leaves the current directory as it was.
  [[nodiscard]] FileFailure ChangeToDir(const DirRecord& directory);

  // The DOS path for a command-line argument that is written as a host path, or that is the
  // host's name of an existing file, or a DOS path in UTF-8 that leads to an existing entry
  // through aliases, or that holds a letter beyond ASCII, which as in a typed text makes it a host
  // path from the name that holds it on. Nothing for any other argument, such as "/CP2" or
  // "A:DATA":
  // one that begins with "/" is a host path only when the host has its first name, as "/tmp", or
  // when it ends in the extension.
  // A name without an extension is given this one (".ZCF") before it is shortened: added to an
  // alias afterwards, it could name another file. Where only the bare name exists, a file's path
  // therefore ends in ".", and a directory's in "\". A mask stays a mask.
  std::optional<std::string> FromHostPath(std::string_view argument,
                                          std::string_view extension = {});
  // The same for a text typed on the screen, in its code page, that is a host path: one that
  // begins with "/", or one that holds a character of the code page's upper half and names no
  // entry as it stands, as an alias would. From the name with that character on, it is a host
  // path relative to the DOS directory in front of it, and that relative to the given one.
  // Nothing for any other text.
  std::optional<std::string> FromTypedPath(std::string_view text, const DirRecord& directory,
                                           std::string_view extension);
  support::Result<std::string, FileError> ToHostPath(std::string_view path);

  // False for a directory and for a device. "X.EXE" names the program X.
  bool FileExists(std::string_view path);
  // PRN, NUL, CON or COMn in any directory and with any extension, or a device of the host.
  bool IsDevice(std::string_view path);
  // Every directory and the files that match the mask, except the host's hidden ones.
  // Sorted by name, without ".", and with ".." first everywhere but in the root.
  std::vector<DirEntry> List(const DirRecord& directory, std::string_view mask);

  // A device and a pipe are refused with kAccessDenied, a file of over 8 MiB with kTooLarge.
  support::Result<std::string, FileError> ReadFile(std::string_view path, FileMode mode);
  // Replaces the file in one step; after a failure the old file is still there.
  [[nodiscard]] FileFailure WriteFile(std::string_view path, std::string_view contents,
                                      FileMode mode);
  [[nodiscard]] FileFailure AppendFile(std::string_view path, std::string_view contents,
                                       FileMode mode);
  [[nodiscard]] FileFailure RemoveFile(std::string_view path);
  // Creates the file if need be. Null when that fails or someone else holds the lock.
  // WriteFile makes a new file, which is not locked, so a lock needs a file of its own.
  std::unique_ptr<FileLock> Lock(std::string_view path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zarn::platform
