// What the DOS file services share among their files: the DOS names, the
// translation of the system's errors to DOS error numbers and plain words, and
// the opening of a host file with the DOS rules (read-only, directories).
#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/dos/dos_files.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/sys_calls.h"

namespace platform::dosimpl {

// A system call made again while a signal interrupts it: EINTR is never an
// error the operator sees.
template <typename SystemCall>
auto Retrying(SystemCall call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

// What the program was doing when the system refused: the same errno means a
// different DOS error on a read than on a write.
enum class Doing { Open, Read, Write, Close };

int DosError(int err, Doing doing);
// The system's reason in plain words, better than strerror where we can.
std::string Reason(int err);

// The name as DOS sees it: up to the first NUL, at most 79 characters.
Text DosName(const Text& name);
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// DOS "*" and "?" matching of one name, any case.
bool MatchesWildcards(std::string_view pattern, std::string_view name);

SysCalls& SysOf(const DosFile& file);
// dir + "/" + name, without doubling a slash; an empty dir is the current one.
std::string HostJoin(const std::string& dir, const std::string& name);
// The reason for a missing file or directory (the code from MissingError).
const char* MissingReason(int code);

// The directory part of a host path ("." for a bare name), for telling a
// missing file (2) from a missing directory (3).
std::string HostParent(const std::string& hostPath);
// After ENOENT: 2 when the directory is there, 3 when it is not.
int MissingError(SysCalls& sys, const std::string& hostPath);

[[noreturn]] void Stop(int code, Place place, std::string operation, const Text& name,
                       std::string reason);
[[noreturn]] void StopErrno(int err, Doing doing, Place place, std::string operation,
                            const Text& name);

// A DOS read-only file: no write permission bit at all. The bits are checked
// here, not left to open(), so the rule holds for root too.
inline bool IsReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

// Opens hostPath with flags (EINTR retried), refuses directories and, when
// the open is for writing, read-only files; every refusal is a stop.
int OpenChecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                Place place, const char* operation);
// open() of hostPath with the flags every DOS open adds; -1 and errno on failure.
int OpenHost(SysCalls& sys, const std::string& hostPath, int flags);
// The DOS rules for a file just opened (OpenChecked's refusals); returns fd
// and, when seen is given, what the look at the file saw.
int CheckOpened(SysCalls& sys, int fd, int flags, const Text& name, Place place,
                const char* operation, struct stat* seen = nullptr);
// The open of OpenChecked without its refusals (for a caller that locks first).
int OpenUnchecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                  Place place, const char* operation);
// Where the last component of a DOS name starts: after its last separator,
// or after a drive ("C:NAME").
std::size_t LastComponentStart(const Text& dosName);
// The host path dosName was last found at (LookUpMemory::KeptHostPath), unless
// a file spelled exactly as the name's last component has appeared beside it;
// nullptr when there is none to use. Only an operation that fails when the
// name is not there may use it, and it then falls back to a fresh look-up.
const std::string* UsableKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName);
// OpenUnchecked of a DOS name, first at the host path it was last found at:
// a name still there is opened in one call, without a look-up. Any failure
// there is answered by a fresh look-up and open, so errors read as always.
// hostPath receives the path opened.
int OpenAtKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName, int flags, Place place,
                   std::string& hostPath);
void CloseQuietly(SysCalls& sys, int fd);

}  // namespace platform::dosimpl
