/*
 * Makes a uniquely named directory below the host's temporary one, and resolves the names that a
 * test gives against it. Failures to make, write or read are noted as test failures without ending
 * the test, while other errors of the file system library come as exceptions.
 */
#include "harness/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/text.h"

namespace zarn::harness {

namespace fs = std::filesystem;

// The name is a short one, so that its DOS form is the same in upper case.
TempDirectory::TempDirectory() : path_(fs::canonical(fs::temp_directory_path()) / "ztXXXXXX") {
  // mkdtemp replaces the six X in path_'s own buffer, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) ADD_FAILURE() << "cannot make " << path_;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempDirectory::Path(std::string_view name) const { return fs::path(path_) / name; }

std::string TempDirectory::DosPath(std::string_view name) const {
  // For example, "out.dat" in /tmp/ztAb3xYz becomes C:\TMP\ZTAB3XYZ\OUT.DAT.
  std::string path = "C:" + support::UpperText(Path(name));
  std::ranges::replace(path, '/', '\\');
  return path;
}

void TempDirectory::MakeDirectory(std::string_view name) const {
  fs::create_directories(Path(name));
}

void TempDirectory::Write(std::string_view name, std::string_view contents) const {
  fs::create_directories(fs::path(Path(name)).parent_path());
  std::ofstream file(Path(name), std::ios::binary);
  // The flush brings a write error to light here, before the check, and not unseen in the
  // destructor.
  if (!(file << contents << std::flush)) ADD_FAILURE() << "cannot write " << Path(name);
}

std::string TempDirectory::Read(std::string_view name) const {
  const std::ifstream file(Path(name), std::ios::binary);
  if (!file) ADD_FAILURE() << "cannot read " << Path(name);
  std::ostringstream contents;
  // An empty file sets the fail bit of contents, which does no harm, as str() still gives the
  // empty string.
  contents << file.rdbuf();
  return contents.str();
}

bool TempDirectory::Exists(std::string_view name) const { return fs::exists(Path(name)); }

std::vector<std::string> TempDirectory::Names(std::string_view subdirectory) const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(Path(subdirectory))) {
    names.push_back(entry.path().filename());
  }
  // The iterator promises no order, so tests can compare the list only once it is sorted.
  std::ranges::sort(names);
  return names;
}

void TempDirectory::Install(const std::vector<std::string>& names) const {
  // copy_file throws when the source is missing or the target is already there.
  for (const std::string& name : names) fs::copy_file(fs::path(ZARN_BIN_DIR) / name, Path(name));
}

}  // namespace zarn::harness
