/*
 * Translates between the names of one host directory and their short names, through two maps that
 * mirror each other. Bind alone fills them, and no pair is taken out, which is what keeps an
 * alias's meaning for the life of the object. Lookups ask the maps before the host, and read the
 * whole directory only when the cheaper steps have failed.
 */
#include "platform/host/directory_names.h"

#include <algorithm>

#include "platform/dos_path.h"
#include "platform/host/files.h"
#include "platform/terminal/code_page.h"
#include "support/text.h"

namespace zarn::platform {

using support::UpperText;

// The order decides who wins. A bound name comes before an entry spelt the same, and the exact
// spelling before any other case, so that "Data" is found beside a bound "DATA".
std::optional<std::string> DirectoryNames::Find(const std::string& name) {
  if (auto bound = FindBound(name)) return bound;
  if (IsHostEntry(JoinHostPath(directory_, name))) return name;
  const std::string upper = UpperText(name);
  if (auto bound = FindBound(upper)) return bound;
  if (auto own = FindOwnName(upper)) return own;
  return FindNewAlias(upper);
}

std::optional<std::string> DirectoryNames::FindScreenName(const std::string& name) {
  if (std::ranges::none_of(name, IsUpperHalf)) return Find(name);
  const std::string upper = UpperText(name);
  if (auto bound = FindBound(upper)) return bound;
  return FindNewAlias(upper);
}

std::vector<DirectoryNames::Entry> DirectoryNames::Entries() {
  const std::vector<std::string> hostNames = HostNamesIn(directory_);
  // Has to come before ShortName, whose fallback is right only for entries that need no alias.
  GiveAliases(hostNames);
  std::vector<Entry> entries;
  entries.reserve(hostNames.size());
  for (const std::string& hostName : hostNames) entries.push_back({hostName, ShortName(hostName)});
  return entries;
}

std::string DirectoryNames::Pin(const std::string& hostName) {
  if (NeedsAlias(hostName)) {
    std::vector<std::string> entries = HostNamesIn(directory_);
    // The search relies on the sorted list. A name that does not exist yet goes to the end, so the
    // present entries get their numbers first.
    if (!std::ranges::binary_search(entries, hostName)) entries.push_back(hostName);
    GiveAliases(entries);
  }
  std::string shortName = ShortName(hostName);
  // Binds a plain name too: an entry that appears later and differs only in case then finds the
  // spelling taken and gets an alias.
  Bind(shortName, hostName);
  return shortName;
}

// Aliases are given to the whole directory only when a name may be one that it has not had yet.
std::optional<std::string> DirectoryNames::FindNewAlias(const std::string& upperName) {
  // MakeAlias puts a "~" into every alias, so a name without one is not worth reading the
  // directory for.
  if (!support::Contains(upperName, "~")) return std::nullopt;
  GiveAliases(HostNamesIn(directory_));
  return FindBound(upperName);
}

std::optional<std::string> DirectoryNames::FindBound(const std::string& shortName) const {
  const auto bound = hostNames_.find(shortName);
  if (bound == hostNames_.end()) return std::nullopt;
  return bound->second;
}

// The two usual spellings are tried first, which saves reading the directory.
std::optional<std::string> DirectoryNames::FindOwnName(const std::string& upperName) const {
  for (const std::string& spelling : {upperName, support::LowerText(upperName)}) {
    if (IsHostEntry(JoinHostPath(directory_, spelling))) return spelling;
  }
  for (const std::string& hostName : HostNamesIn(directory_)) {
    if (UpperText(hostName) == upperName) return hostName;
  }
  return std::nullopt;
}

// An entry that is bound already keeps its name. With "DATA" and "Data" side by side, the
// upper-case spelling leads to "DATA", so only "Data" needs an alias. A name that leads nowhere
// yet counts as leading to itself.
bool DirectoryNames::NeedsAlias(const std::string& hostName) const {
  if (shortNames_.contains(hostName)) return false;
  const std::string upper = UpperText(hostName);
  return !IsShortName(hostName) || hostNames_.contains(upper) ||
         FindOwnName(upper).value_or(hostName) != hostName;
}

// All at once and in sorted order, so that an unchanged directory has the same aliases in every
// run.
void DirectoryNames::GiveAliases(const std::vector<std::string>& entries) {
  std::map<std::string, int> spellings;
  for (const std::string& hostName : entries) ++spellings[UpperText(hostName)];

  std::map<std::string, int> lastNumbers;  // by the first alias of a family
  for (const std::string& hostName : entries) {
    // The usual case is settled without asking the host.
    const std::string upper = UpperText(hostName);
    const bool plain =
        IsShortName(hostName) && spellings[upper] == 1 && !hostNames_.contains(upper);
    if (plain || !NeedsAlias(hostName)) continue;
    // "county-cars.zcf" and "county-vans.zcf" share the key "COUNTY~1.ZCF", so the second goes on
    // from the first one's number and gets "COUNTY~2.ZCF".
    int& number = lastNumbers[MakeAlias(hostName, 1)];
    std::string alias;
    do {
      alias = MakeAlias(hostName, ++number);
    } while (spellings.contains(alias) || hostNames_.contains(alias));
    Bind(alias, hostName);
  }
}

std::string DirectoryNames::ShortName(const std::string& hostName) const {
  const auto bound = shortNames_.find(hostName);
  return bound == shortNames_.end() ? UpperText(hostName) : bound->second;
}

// Both maps change together, as FindBound reads one and ShortName the other.
void DirectoryNames::Bind(const std::string& shortName, const std::string& hostName) {
  hostNames_[shortName] = hostName;
  shortNames_[hostName] = shortName;
}

}  // namespace zarn::platform
