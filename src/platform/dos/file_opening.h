// The DOS file services of a run and the files they open: the opening of a
// host file with the DOS rules, shared by record and text files, and the close.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/io_stop.h"
#include "platform/text.h"

struct stat;

namespace platform {

class SysCalls;
class LookUpMemory;

// The plain system, and the memory of look-ups that the whole run shares.
SysCalls& RealSysCalls();
LookUpMemory& RealLookUpMemory();

struct Dos {
  // DOS open mode for record files: 18 is read/write access, deny both.
  std::uint8_t FileMode = 2;
  // The seam to the operating system; a test puts a system of its own here
  // (and NoLookUpMemory beside it) to inject faults.
  SysCalls* sys = &RealSysCalls();
  LookUpMemory* memory = &RealLookUpMemory();
  // Called at each step of file work that may take long (an open, a chunk of
  // a read loop), so an end signal is honoured within the work and not only
  // after it: it ends the run by throwing. Empty where nothing is to be
  // honoured (the machines of the tests).
  std::function<void()> honourEndSignals;
  // Learned at a locked open: here a flock and an fcntl lock of one open
  // refuse each other (they are one kind of lock), so the fcntl lock alone
  // keeps every other program out.
  bool locksAreOneKind = false;
};

// Runs dos.honourEndSignals, if there is one.
inline void HonourEndSignals(const Dos& dos) {
  if (dos.honourEndSignals) dos.honourEndSignals();
}

// What an open file is for; an operation of the wrong kind is a stop
// (103 not open, 104 not open for input, 105 not open for output).
enum class FileUse : std::uint8_t { Closed, Records, TextInput, TextOutput };

// An open file. Closing it is the caller's job (CloseFile); if it is still
// open when destroyed (a stop unwound past it), it is closed silently.
class DosFile {
 public:
  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  Dos* dos = nullptr;
  int fd = -1;
  Text name;             // the DOS name it was opened by
  std::string hostPath;  // where it is on this machine, which reports name
  std::uint32_t recordSize = 0;
  FileUse use = FileUse::Closed;
  // Of a record file, in bytes; of a text file read, the bytes taken from it.
  std::uint64_t position = 0;
  // A record file's size as seen once it was locked, until the first write
  // through it; a text file read's size at its open, where its reading ends
  // (a file that others keep growing is still read to an end); -1 when not known.
  std::int64_t sizeSinceOpen = -1;
  // Text files read through a buffer.
  std::string buffer;
  std::size_t bufferPos = 0;
  bool eof = false;
};

void CloseFile(DosFile& file, Place place);

// How a stop names a file: where it was found on this machine, from the root,
// or by its DOS name while it has not been found.
Text ReportName(const DosFile& file);

namespace dosimpl {

SysCalls& SysOf(const DosFile& file);
void CloseQuietly(SysCalls& sys, int fd);

// A DOS read-only file: no write permission bit at all. The bits are checked
// here, not left to open(), so the rule holds for root too.
bool IsReadOnly(const struct stat& st);

// open() of hostPath with the flags every DOS open adds; -1 and errno on failure.
// It never waits: a FIFO without a writer or a device that is slow to answer
// is opened at once, for CheckOpened to refuse.
int OpenHost(SysCalls& sys, const std::string& hostPath, int flags);
// The DOS rules for a file just opened by OpenHost (OpenChecked's refusals:
// stops naming the file by its host path); returns fd and, when seen is
// given, what the look at the file saw.
int CheckOpened(SysCalls& sys, int fd, int flags, const std::string& hostPath, Place place,
                const char* operation, struct stat* seen = nullptr);
// Gives fd, a regular file found by CheckOpened, back its waiting mode; a
// refusal is a stop. Returns fd.
int WaitingAgain(SysCalls& sys, int fd, int flags, const std::string& hostPath, Place place,
                 const char* operation);
// Opens hostPath with flags (EINTR retried), refuses directories, whatever is
// not a regular file and, when the open is for writing, read-only files;
// every refusal is a stop. The file it gives waits again like any other.
int OpenChecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                Place place, const char* operation);
// The open of OpenChecked without its refusals (for a caller that locks first).
int OpenUnchecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                  Place place, const char* operation);
// What a stop on a file that hostPath names calls it: its host path from the
// root when there is an entry of that name on disk, else the DOS name.
Text NameForReport(SysCalls& sys, const std::string& hostPath, const Text& dosName);
// OpenUnchecked of a DOS name, first at the host path it was last found at:
// a name still there is opened in one call, without a look-up. Any failure
// there is answered by a fresh look-up and open, so errors read as always.
// hostPath receives the path opened.
int OpenAtKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName, int flags, Place place,
                   std::string& hostPath);

}  // namespace dosimpl
}  // namespace platform
