#include "platform/dos/directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/errors.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

constexpr std::uint8_t kDirectoryAttribute = 0x10;

bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// An entry counts when it is there (a link is followed, as DOS sees the file
// it names) and is a directory only when directories are asked for.
bool Admitted(const struct stat& st, std::uint8_t attributes) {
  return !S_ISDIR(st.st_mode) || (attributes & kDirectoryAttribute) != 0;
}

bool Qualifies(SysCalls& sys, const std::string& hostPath, std::uint8_t attributes) {
  struct stat st {};
  if (Retrying([&] { return sys.Stat(hostPath.c_str(), &st); }) != 0) return false;
  return Admitted(st, attributes);
}

// The entry of a name without wildcards, looked at first where the name was
// last found: only a name that is not there any more needs a fresh look-up.
bool QualifiesByName(SysCalls& sys, LookUpMemory& memory, const Text& dosName,
                     std::uint8_t attributes) {
  struct stat st {};
  if (const std::string* kept = UsableKeptPath(sys, memory, dosName)) {
    if (Retrying([&] { return sys.Stat(kept->c_str(), &st); }) == 0)
      return Admitted(st, attributes);
    memory.ForgetHostPath(dosName);
  }
  const std::string host = HostPath(sys, memory, dosName);
  if (Retrying([&] { return sys.Stat(host.c_str(), &st); }) != 0) return false;
  memory.KeepHostPath(dosName, host);
  return Admitted(st, attributes);
}

}  // namespace

int EraseFile(Dos& dos, const Text& name) {
  SysCalls& sys = *dos.sys;
  Text dosName = DosName(name);
  if (dosName.empty()) return doserr::FileNotFound;
  std::string host = HostPath(sys, *dos.memory, dosName);
  struct stat st {};
  if (Retrying([&] { return sys.Lstat(host.c_str(), &st); }) != 0) {
    int err = errno;
    return err == ENOENT ? MissingError(sys, host) : DosError(err, Doing::Open);
  }
  if (S_ISDIR(st.st_mode)) return doserr::AccessDenied;
  // A link carries no read-only mark of its own; erasing it leaves its target alone.
  if (!S_ISLNK(st.st_mode) && IsReadOnly(st)) return doserr::AccessDenied;
  if (Retrying([&] { return sys.Unlink(host.c_str()); }) != 0) {
    int err = errno;
    return err == ENOENT ? MissingError(sys, host) : DosError(err, Doing::Open);
  }
  return 0;
}

bool FindFirstEntry(Dos& dos, const Text& name, std::uint8_t attributes) {
  SysCalls& sys = *dos.sys;
  Text dosName = DosName(name);
  const std::size_t split = LastComponentStart(dosName);
  Text directory = dosName.substr(0, split);
  Text pattern = dosName.substr(split);
  if (pattern.empty() || HasWildcards(directory)) return false;
  LookUpMemory& memory = *dos.memory;
  if (!HasWildcards(pattern)) return QualifiesByName(sys, memory, dosName, attributes);

  std::string hostDir = HostPath(sys, memory, directory);
  std::vector<std::string> names;
  if (Retrying([&] {
        return memory.ReadDirectory(sys, hostDir.empty() ? "." : hostDir.c_str(), names);
      }) != 0) {
    return false;
  }
  for (const std::string& entry : names) {
    if (MatchesWildcards(pattern, entry) && Qualifies(sys, HostJoin(hostDir, entry), attributes)) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
