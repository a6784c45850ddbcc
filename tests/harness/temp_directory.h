// A fresh directory of the host for one test, removed with all that is in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn::harness {

// Names are relative to the directory and may lead through subdirectories.
class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const;
  // The same as the programs spell it, on drive C:. The directory's own name is short enough.
  std::string DosPath(std::string_view name) const;

  // These two make the directories on the way.
  void MakeDirectory(std::string_view name) const;
  void Write(std::string_view name, std::string_view contents) const;
  // Fails the test when there is no such file.
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The sorted names in a subdirectory, or in the directory itself.
  std::vector<std::string> Names(std::string_view subdirectory = {}) const;

  // Copies these files of the built program directory here, so that a test has an installation of
  // its own to leave settings and exchange files in.
  void Install(const std::vector<std::string>& names) const;

 private:
  std::string path_;
};

}  // namespace zarn::harness
