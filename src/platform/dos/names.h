// DOS names on a POSIX file system. The program upper-cases its data path and
// writes "\" between components; the directories on the host are spelled as
// their owner chose, so each component is looked up ignoring case.
#pragma once

#include <limits.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace platform {

class SysCalls;
class LookUpMemory;

// The longest name the host takes for a path (PATH_MAX, its NUL included).
// A name is never cut: one this long or longer is refused by the system as
// not found (error 3, the name is too long), as no file can have it.
inline constexpr std::size_t kHostPathMax = PATH_MAX;

// Host path of a DOS name, whole: "\" and "/" both separate, each component
// found case-insensitively when the exact spelling is absent.
// A drive prefix ("C:") is dropped: there is one file system, so "C:\DOORS\"
// is /DOORS/ (found as /doors/ if that is how it is spelled) and "C:X" is X.
std::string HostPath(const Text& dosName);  // through the real system and memory
std::string HostPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName);

namespace dosimpl {

// The name as DOS sees it: up to the first NUL. Never cut at a length: a cut
// name is another file's name.
Text DosName(const Text& name);
// DOS "*" and "?" matching of one name, any case.
bool MatchesWildcards(std::string_view pattern, std::string_view name);

// dir + "/" + name, without doubling a slash; an empty dir is the current one.
std::string HostJoin(const std::string& dir, const std::string& name);
// The host path from the root, for the plain words of a stop: a relative one
// joined to the current directory (left as it is when that cannot be told).
std::string HostPathFromRoot(const std::string& hostPath);
// Where the last component of a DOS name starts: after its last separator,
// or after a drive ("C:NAME").
std::size_t LastComponentStart(const Text& dosName);
// The host path dosName was last found at (LookUpMemory::KeptHostPath), unless
// a file spelled exactly as the name's last component has appeared beside it;
// nullptr when there is none to use. Only an operation that fails when the
// name is not there may use it, and it then falls back to a fresh look-up.
const std::string* UsableKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName);

}  // namespace dosimpl
}  // namespace platform
