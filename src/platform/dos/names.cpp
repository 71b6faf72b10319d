#include "platform/dos/names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/dos/file_opening.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

const char* DirectoryOf(const std::string& dir) { return dir.empty() ? "." : dir.c_str(); }

// The entry spelled like component in another case; the first in byte order
// when there are several, so the choice does not depend on readdir.
bool ChooseIgnoringCase(const std::vector<std::string>& names, const std::string& component,
                        std::string& found) {
  bool any = false;
  for (const std::string& name : names) {
    if (!SameIgnoringCase(name, component)) continue;
    if (!any || name < found) found = name;
    any = true;
  }
  return any;
}

bool FindIgnoringCase(SysCalls& sys, LookUpMemory& memory, const std::string& dir,
                      const std::string& component, std::string& found) {
  std::vector<std::string> names;
  if (Retrying([&] { return memory.ReadDirectory(sys, DirectoryOf(dir), names); }) != 0) {
    return false;
  }
  return ChooseIgnoringCase(names, component, found);
}

// The spelling of component in dir, answered from a kept listing that is still
// current: the exact spelling when it is listed, else the case-insensitive
// choice. False when the listing has neither (or there is none): the name is
// then looked at on the disk, which also finds what a listing never shows
// ("." and "..").
bool SpellingFromKeptListing(SysCalls& sys, LookUpMemory& memory, const std::string& dir,
                             const std::string& component, std::string& spelled) {
  const std::vector<std::string>* names = memory.KeptListing(sys, DirectoryOf(dir));
  if (!names) return false;
  if (std::find(names->begin(), names->end(), component) != names->end()) {
    spelled = component;
    return true;
  }
  return ChooseIgnoringCase(*names, component, spelled);
}

}  // namespace

namespace dosimpl {

// "*" is any run of characters, "?" any one; a pattern ending in ".*" also
// matches a name without an extension, as "KESH.*" finds KESH on DOS.
bool MatchesWildcards(std::string_view pattern, std::string_view name) {
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos &&
      MatchesWildcards(pattern.substr(0, pattern.size() - 2), name)) {
    return true;
  }
  // Iterative glob with one remembered star: at worst the pattern's length
  // times the name's, for a name within one directory entry.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || UpperChar(pattern[p]) == UpperChar(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

Text DosName(const Text& name) {
  std::size_t end = name.find('\0');
  return end == Text::npos ? name : name.substr(0, end);
}

std::string HostJoin(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string HostPathFromRoot(const std::string& hostPath) {
  if (hostPath.empty() || hostPath.front() == '/') return hostPath;
  char here[kHostPathMax];
  if (::getcwd(here, sizeof here) == nullptr) return hostPath;
  return HostJoin(here, hostPath);
}

std::size_t LastComponentStart(const Text& dosName) {
  std::size_t split = dosName.size();
  while (split > 0 && !IsSeparator(dosName[split - 1])) --split;
  if (split == 0 && dosName.size() >= 2 && dosName[1] == ':') split = 2;  // "C:NAME"
  return split;
}

const std::string* UsableKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName) {
  const std::string* kept = memory.KeptHostPath(dosName);
  if (!kept) return nullptr;
  const std::string_view asked = std::string_view(dosName).substr(LastComponentStart(dosName));
  const std::size_t slash = kept->rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  if (asked.empty() || std::string_view(*kept).substr(base) == asked) return kept;
  // A file of the exact spelling that has appeared beside the kept one wins,
  // as it does in a fresh look-up.
  struct stat st {};
  const std::string exact = kept->substr(0, base) + std::string(asked);
  if (Retrying([&] { return sys.Lstat(exact.c_str(), &st); }) == 0) {
    memory.ForgetHostPath(dosName);
    return nullptr;
  }
  return kept;
}

}  // namespace dosimpl

std::string HostPath(const Text& dosName) {
  return HostPath(RealSysCalls(), RealLookUpMemory(), dosName);
}

std::string HostPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName) {
  Text name = DosName(dosName);
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    name.erase(0, 2);
  }
  std::string path;
  if (!name.empty() && IsSeparator(name[0])) path = "/";
  // Once a component is missing, the rest cannot exist either: spelled as given.
  bool lookUp = true;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end > start) {
      std::string component = name.substr(start, end - start);
      std::string exact = HostJoin(path, component);
      std::string spelled;
      struct stat st {};
      if (lookUp && SpellingFromKeptListing(sys, memory, path, component, spelled)) {
        exact = HostJoin(path, spelled);
      } else if (lookUp && Retrying([&] { return sys.Lstat(exact.c_str(), &st); }) != 0) {
        std::string found;
        if (errno == ENOENT && FindIgnoringCase(sys, memory, path, component, found)) {
          exact = HostJoin(path, found);
        } else {
          lookUp = false;
        }
      }
      path = exact;
    }
    start = end + 1;
  }
  if (!name.empty() && IsSeparator(name.back()) && !path.empty() && path.back() != '/') {
    path += '/';
  }
  return path;
}

}  // namespace platform
