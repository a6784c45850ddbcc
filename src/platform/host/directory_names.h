// The 8.3 names of the entries of one host directory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarn::platform {

// An entry is known by its own name in upper case where that is a short name and leads to it;
// otherwise by an alias, which keeps its meaning whatever comes and goes in the directory.
class DirectoryNames {
 public:
  struct Entry {
    std::string hostName;
    std::string shortName;
  };

  explicit DirectoryNames(std::string directory) : directory_(std::move(directory)) {}

  // The host's name for a short name, an alias or a long name, in any case.
  std::optional<std::string> Find(const std::string& name);
  // The same for a name of the DOS view, spelt in the screen's code page. One with a letter of the
  // upper half can only be an alias: the host spells those letters in UTF-8, and a host's name
  // whose bytes happen to be the code page's is not the name that the screen shows for it.
  std::optional<std::string> FindScreenName(const std::string& name);
  std::vector<Entry> Entries();
  // The short name, which from now on means no other entry. The entry need not exist yet.
  std::string Pin(const std::string& hostName);

 private:
  std::optional<std::string> FindNewAlias(const std::string& upperName);
  std::optional<std::string> FindBound(const std::string& shortName) const;
  std::optional<std::string> FindOwnName(const std::string& upperName) const;
  bool NeedsAlias(const std::string& hostName) const;
  void GiveAliases(const std::vector<std::string>& entries);
  std::string ShortName(const std::string& hostName) const;
  void Bind(const std::string& shortName, const std::string& hostName);

  std::string directory_;
  std::map<std::string, std::string> hostNames_;   // by short name
  std::map<std::string, std::string> shortNames_;  // by host name
};

}  // namespace zarn::platform
