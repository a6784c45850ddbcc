#include "platform/drives.h"

#include <algorithm>

#include "platform/host/files.h"
#include "platform/host/path_map.h"
#include "platform/terminal/code_page.h"
#include "support/text.h"

namespace zarn::platform {
namespace {

using support::Contains;

constexpr std::string_view kProgramExtension = ".EXE";

bool HasExtension(std::string_view path, std::string_view extension) {
  return support::UpperText(path).ends_with(support::UpperText(extension));
}

std::string_view LastName(std::string_view path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

std::string_view HostName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string ToStoredForm(std::string_view contents, FileMode mode) {
  std::string stored;
  for (const char c : contents) {
    // A line end that is CR LF already stays as it is.
    if (c == '\n' && mode == FileMode::kText && !stored.ends_with('\r')) stored += '\r';
    stored += c;
  }
  return stored;
}

void DropTextMarks(std::string& text) {
  text.resize(support::WithoutEndOfText(text).size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || text[i + 1] != '\n') text[kept++] = text[i];
  }
  text.resize(kept);
}

// Where the host's part of a path begins: at the name that holds its first letter beyond ASCII.
// Nothing for a path without one.
std::optional<std::size_t> HostPartStart(std::string_view path) {
  const auto letter = std::ranges::find_if(path, IsUpperHalf);
  if (letter == path.end()) return std::nullopt;
  return path.find_last_of("\\/:", letter - path.begin()) + 1;
}

// A word that begins with "/" is a host path when the host has its first name, such as "/home" or
// "/tmp". How the rest looks does not count: "/I/tmp/X.STT", "/ISUB/S.TXT" beside a directory SUB,
// "/C1:9600,N,8,1" and "/" are option words. Only a word that ends in the data files' extension
// is a path by its look: the editor then says that its directory is not found, where its letters
// read as options would read the radio or choose another port.
bool IsRootedPath(std::string_view argument, std::string_view extension) {
  const std::string top(argument.substr(0, argument.find('/', 1)));
  if (top.size() > 1 && IsHostEntry(top)) return true;
  return !extension.empty() && HasExtension(argument, extension);
}

}  // namespace

struct Drives::State {
  std::string start;
  std::string program;
  std::string current;
  Config config;
  PathMap paths;

  DirRecord RecordOf(const std::string& directory) { return {kHostDrive, paths.ToDos(directory)}; }

  std::string Completed(std::string hostPath, std::string_view extension) {
    std::string bare = paths.Complete(hostPath, current);
    if (hostPath.ends_with('/') || Contains(HostName(hostPath), ".")) return bare;
    std::string extended = paths.Complete(hostPath.append(extension), current);
    const bool onlyBare = KindOf(extended) != HostKind::kFile && KindOf(bare) != HostKind::kMissing;
    return onlyBare ? bare : extended;
  }

  // A mask stays a mask, spelt in the code page like the path in front of it, and a file that
  // exists only without the extension gets a "." behind it.
  std::string DosPathOf(const std::string& hostPath, bool isDirectory, std::string_view extension) {
    const HostKind kind = KindOf(hostPath);
    if (kind == HostKind::kDirectory || isDirectory) return MakeFullPath(RecordOf(hostPath), "");
    if (kind == HostKind::kMissing && HasWildcards(HostName(hostPath))) {
      return MakeFullPath(RecordOf(HostParent(hostPath)), FromUtf8(HostName(hostPath)));
    }
    const std::string file = PathOf(RecordOf(hostPath));
    return extension.empty() || Contains(LastName(file), ".") ? file : file + '.';
  }

  // The name is tried with the extension too, as a name without one gets it when it is taken.
  bool NamesEntry(std::string_view dosPath, const std::string& from, std::string_view extension) {
    const auto names = [&](std::string_view spelling) {
      const auto path = paths.ToHost(spelling, from);
      return path && IsHostEntry(*path);
    };
    std::string path(dosPath);
    return names(path) || (!Contains(LastName(path), ".") && names(path.append(extension)));
  }

  // A path whose names from `rest` on are the host's, in UTF-8, behind a DOS path that leads to a
  // directory from the host directory `from`. Nothing when the DOS part leads nowhere.
  std::optional<std::string> MixedPath(std::string_view dosPart, std::string rest, int drive,
                                       const std::string& from, std::string_view extension) {
    const DirRecord front = SplitFileArgument(dosPart, drive).directory;
    const auto frontPath = paths.ToHost(PathOf(front), from);
    if (!frontPath) return std::nullopt;
    std::ranges::replace(rest, '\\', '/');
    const std::string hostPath = JoinHostPath(*frontPath, rest);
    return DosPathOf(Completed(hostPath, extension), hostPath.ends_with('/'), extension);
  }

  support::Result<std::string, FileError> Directory(const DirRecord& directory) {
    auto path = paths.ToHost(PathOf(directory), current);
    if (!path) return path;
    if (const FileFailure failure = CheckHostDirectory(*path)) return *failure;
    return path;
  }

  // In the place of an unplugged printer the superuser would otherwise make a file.
  support::Result<std::string, FileError> Printer() const {
    const std::string path = JoinHostPath(start, config.printer);
    const bool unplugged = path.starts_with("/dev/") && !path.starts_with("/dev/shm/") &&
                           KindOf(path) == HostKind::kMissing;
    if (unplugged) return FileError::kDriveNotReady;
    return path;
  }

  // CON leads nowhere: the terminal is written only through the console.
  support::Result<std::string, FileError> Device(const std::string& name) const {
    if (name == "NUL") return std::string("/dev/null");
    if (name == "PRN") return Printer();
    if (name == "CON") return FileError::kAccessDenied;
    const std::size_t port = name.back() - '1';
    if (port >= config.comPorts.size() || KindOf(config.comPorts[port]) != HostKind::kDevice) {
      return FileError::kDriveNotReady;
    }
    return config.comPorts[port];
  }

  support::Result<std::string, FileError> File(std::string_view path) {
    if (DeviceName(LastName(path))) return FileError::kAccessDenied;
    return paths.ToHost(path, current);
  }

  support::Result<std::string, FileError> FileOrDevice(std::string_view path) {
    const std::optional<std::string> device = DeviceName(LastName(path));
    return device ? Device(*device) : File(path);
  }
};

Drives::Drives(const std::string& startDirectory, const std::string& programDirectory,
               const Config& config)
    : state_(std::make_unique<State>(
          State{startDirectory, programDirectory, startDirectory, config})) {}

Drives::~Drives() = default;

DirRecord Drives::StartDir() { return state_->RecordOf(state_->start); }

DirRecord Drives::ProgramDir() { return state_->RecordOf(state_->program); }

DirRecord Drives::GetCurrentDir() { return state_->RecordOf(state_->current); }

FileFailure Drives::ChangeToDir(const DirRecord& directory) {
  const auto path = state_->Directory(directory);
  if (!path) return path.Error();
  state_->current = *path;
  return std::nullopt;
}

std::optional<std::string> Drives::FromHostPath(std::string_view argument,
                                                std::string_view extension) {
  const std::string name(argument);
  if (name.empty() || name.starts_with('-')) return std::nullopt;
  if (name.starts_with('/') && !IsRootedPath(name, extension)) return std::nullopt;
  const bool writtenAsHostPath =
      name.starts_with('/') || (Contains(name, "/") && !Contains(name, "\\") && !DriveOf(name));

  const std::string path = state_->Completed(name, extension);
  if (!writtenAsHostPath && KindOf(path) != HostKind::kFile) {
    // A DOS path with an alias as the screen shows it comes from the shell in UTF-8.
    const std::optional<std::string> shown = ScreenSpelling(name);
    if (shown && state_->NamesEntry(*shown, state_->current, extension)) return shown;
    // Any other name beyond ASCII is the host's, as a typed one is, from the name that holds it on.
    const std::optional<std::size_t> start = HostPartStart(name);
    if (!start) return std::nullopt;
    return state_->MixedPath(name.substr(0, *start), name.substr(*start), StartDir().drive,
                             state_->current, extension);
  }
  return state_->DosPathOf(path, name.ends_with('/'), extension);
}

// A text typed into a box is never an option word. An alias may hold the letters of the upper
// half as well, and one that is typed, or taken from the list, is to lead to the file that it
// stands for even where the host has a name spelt like it.
std::optional<std::string> Drives::FromTypedPath(std::string_view text, const DirRecord& directory,
                                                 std::string_view extension) {
  if (text.starts_with('/')) {
    const std::string hostPath = ToUtf8(text);
    return state_->DosPathOf(state_->Completed(hostPath, extension), hostPath.ends_with('/'),
                             extension);
  }
  const std::optional<std::size_t> start = HostPartStart(text);
  if (!start) return std::nullopt;
  const auto from = state_->Directory(directory);
  if (!from || state_->NamesEntry(text, *from, extension)) return std::nullopt;
  return state_->MixedPath(text.substr(0, *start), ToUtf8(text.substr(*start)), directory.drive,
                           *from, extension);
}

support::Result<std::string, FileError> Drives::ToHostPath(std::string_view path) {
  if (HasExtension(path, kProgramExtension)) {
    auto program = state_->File(path.substr(0, path.size() - kProgramExtension.size()));
    if (program && KindOf(*program) == HostKind::kFile) return program;
  }
  return state_->FileOrDevice(path);
}

bool Drives::FileExists(std::string_view path) {
  if (DeviceName(LastName(path))) return false;
  const auto host = ToHostPath(path);
  return host && KindOf(*host) == HostKind::kFile;
}

bool Drives::IsDevice(std::string_view path) {
  if (DeviceName(LastName(path))) return true;
  const auto host = state_->File(path);
  return host && KindOf(*host) == HostKind::kDevice;
}

std::vector<DirEntry> Drives::List(const DirRecord& directory, std::string_view mask) {
  const auto host = state_->Directory(directory);
  if (!host) return {};

  std::vector<DirEntry> entries;
  for (const auto& [hostName, name] : state_->paths.NamesIn(*host).Entries()) {
    if (hostName.starts_with('.')) continue;
    const std::string path = JoinHostPath(*host, hostName);
    const HostKind kind = KindOf(path);
    if (kind == HostKind::kDirectory || (kind == HostKind::kFile && MatchesMask(name, mask))) {
      entries.push_back({name, kind == HostKind::kDirectory, ChangeTimeOf(path)});
    }
  }
  std::ranges::sort(entries, {}, &DirEntry::name);
  if (*host != "/") entries.insert(entries.begin(), {"..", true, ChangeTimeOf(HostParent(*host))});
  return entries;
}

support::Result<std::string, FileError> Drives::ReadFile(std::string_view path, FileMode mode) {
  const auto host = state_->File(path);
  if (!host) return host.Error();
  auto contents = ReadHostFile(*host);
  if (contents && mode == FileMode::kText) DropTextMarks(*contents);
  return contents;
}

FileFailure Drives::WriteFile(std::string_view path, std::string_view contents, FileMode mode) {
  if (DeviceName(LastName(path))) return AppendFile(path, contents, mode);
  const auto host = state_->File(path);
  return host ? ReplaceHostFile(*host, ToStoredForm(contents, mode)) : host.Error();
}

FileFailure Drives::AppendFile(std::string_view path, std::string_view contents, FileMode mode) {
  const auto host = state_->FileOrDevice(path);
  return host ? AppendHostFile(*host, ToStoredForm(contents, mode)) : host.Error();
}

FileFailure Drives::RemoveFile(std::string_view path) {
  const auto host = state_->File(path);
  return host ? RemoveHostFile(*host) : host.Error();
}

std::unique_ptr<FileLock> Drives::Lock(std::string_view path) {
  const auto host = state_->File(path);
  return host ? LockHostFile(*host) : nullptr;
}

}  // namespace zarn::platform
