#include "platform/dos/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "platform/dos/errors.h"
#include "platform/dos/names.h"
#include "platform/dos/sharing.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

// The DOS open-mode byte: access in bits 0-2, sharing in bits 4-6.
int AccessFlags(std::uint8_t mode, const Text& name, Place place) {
  switch (mode & 7) {
    case 0: return O_RDONLY;
    case 1: return O_WRONLY;
    case 2: return O_RDWR;
    default: Stop(doserr::InvalidAccess, place, "open", name, "the file mode is not a valid one");
  }
}

void RequireRecords(const DosFile& file, Place place, const char* operation) {
  if (file.use != FileUse::Records || file.fd < 0) {
    Stop(doserr::FileNotOpen, place, operation, ReportName(file), "the file is not open");
  }
}

std::string RecordOperation(const DosFile& file, const char* verb) {
  return std::string(verb) + " record " + std::to_string(file.position / file.recordSize) +
         " at byte " + std::to_string(file.position) + " of";
}

// Offsets beyond what off_t holds cannot be reached; a record there is one
// the disk cannot hold either.
bool Reachable(std::uint64_t position, std::size_t size) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  return position <= kMax && size <= kMax - position;
}

// What a record held before it is overwritten, so that a write the system
// cuts short (a full disk, a file size limit) can be undone: the record is
// then left entirely old, never half old and half new.
struct RecordBefore {
  bool known = false;
  std::uint64_t fileSize = 0;
  std::vector<std::uint8_t> bytes;  // the part of the record inside the file
};

RecordBefore TakeRecordBefore(SysCalls& sys, const DosFile& file, std::size_t size) {
  RecordBefore before;
  struct stat st {};
  if (Retrying([&] { return sys.Fstat(file.fd, &st); }) != 0 || st.st_size < 0) return before;
  before.fileSize = static_cast<std::uint64_t>(st.st_size);
  if (file.position < before.fileSize) {
    before.bytes.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, before.fileSize - file.position)));
  }
  std::size_t got = 0;
  while (got < before.bytes.size()) {
    ssize_t n = Retrying([&] {
      return sys.Pread(file.fd, before.bytes.data() + got, before.bytes.size() - got,
                       static_cast<off_t>(file.position + got));
    });
    if (n <= 0) return before;
    got += static_cast<std::size_t>(n);
  }
  before.known = true;
  return before;
}

// Best effort: the system that cut the write short may refuse this too.
bool PutRecordBack(SysCalls& sys, const DosFile& file, const RecordBefore& before,
                   std::size_t written) {
  if (!before.known) return written == 0;
  const std::size_t overwritten = std::min(written, before.bytes.size());
  std::size_t done = 0;
  while (done < overwritten) {
    ssize_t n = Retrying([&] {
      return sys.Pwrite(file.fd, before.bytes.data() + done, overwritten - done,
                        static_cast<off_t>(file.position + done));
    });
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  if (file.position + written > before.fileSize &&
      Retrying([&] { return sys.Ftruncate(file.fd, static_cast<off_t>(before.fileSize)); }) != 0) {
    return false;
  }
  return true;
}

}  // namespace

void SetFileMode(Dos& dos, std::uint8_t mode) { dos.FileMode = mode; }

DosFile OpenRecordFile(Dos& dos, const Text& name, std::uint32_t recordSize, Place place) {
  // A search opens the file for every record it reads: each open is a step of the work.
  HonourEndSignals(dos);
  DosFile file;
  file.name = DosName(name);
  int flags = AccessFlags(dos.FileMode, file.name, place);
  int fd = OpenAtKeptPath(*dos.sys, *dos.memory, file.name, flags, place, file.hostPath);
  int lockType = LockTypeFor(dos.FileMode);
  if (lockType != F_UNLCK) LockWholeFile(dos, fd, lockType, ReportName(file), place);
  // Looked at once it is locked: the size seen then is the one others
  // cannot change until the close, so a count needs no second look. A pipe
  // or a device is refused here, before anything is read or written. The
  // descriptor keeps its "never wait": on a regular file it changes nothing
  // (open(2)), and a search opens the file twice for every record.
  struct stat st {};
  CheckOpened(*dos.sys, fd, flags, file.hostPath, place, "open", &st);
  file.sizeSinceOpen = st.st_size;
  file.dos = &dos;
  file.fd = fd;
  file.recordSize = recordSize == 0 ? 128 : recordSize;  // DOS's default record size
  file.use = FileUse::Records;
  return file;
}

void SeekRecord(DosFile& file, std::uint32_t record, Place place) {
  RequireRecords(file, place, "seek in");
  file.position = std::uint64_t{record} * file.recordSize;
}

void ReadRecord(DosFile& file, std::span<std::uint8_t> record, Place place) {
  RequireRecords(file, place, "read");
  SysCalls& sys = SysOf(file);
  if (!Reachable(file.position, record.size())) {
    Stop(doserr::ReadPastEnd, place, RecordOperation(file, "read"), ReportName(file),
         "the file ends before this record");
  }
  // Read aside, so a failed read leaves the caller's record as it was; a
  // player record fits the buffer on the stack.
  std::array<std::uint8_t, 256> small;
  std::vector<std::uint8_t> large(record.size() > small.size() ? record.size() : 0);
  const std::span<std::uint8_t> data = large.empty()
                                           ? std::span<std::uint8_t>(small).first(record.size())
                                           : std::span<std::uint8_t>(large);
  std::size_t got = 0;
  while (got < data.size()) {
    ssize_t n = Retrying([&] {
      return sys.Pread(file.fd, data.data() + got, data.size() - got,
                       static_cast<off_t>(file.position + got));
    });
    if (n < 0) {
      StopErrno(errno, Doing::Read, place, RecordOperation(file, "read"), ReportName(file));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < data.size()) {
    Stop(doserr::ReadPastEnd, place, RecordOperation(file, "read"), ReportName(file),
         got == 0 ? "the file ends before this record"
                  : "the file ends inside this record (" + std::to_string(got) + " of " +
                        std::to_string(data.size()) + " bytes)");
  }
  std::copy(data.begin(), data.end(), record.begin());
  file.position += data.size();
}

void WriteRecord(DosFile& file, std::span<const std::uint8_t> record, Place place) {
  RequireRecords(file, place, "write");
  SysCalls& sys = SysOf(file);
  if (!Reachable(file.position, record.size())) {
    StopErrno(EFBIG, Doing::Write, place, RecordOperation(file, "write"), ReportName(file));
  }
  file.sizeSinceOpen = -1;
  const RecordBefore before = TakeRecordBefore(sys, file, record.size());
  // One call for the whole record: nothing outside it is ever touched, and a
  // short write is reported, not finished piecemeal.
  ssize_t n = Retrying([&] {
    return sys.Pwrite(file.fd, record.data(), record.size(), static_cast<off_t>(file.position));
  });
  if (n < 0)
    StopErrno(errno, Doing::Write, place, RecordOperation(file, "write"), ReportName(file));
  if (static_cast<std::size_t>(n) < record.size()) {
    const bool undone = PutRecordBack(sys, file, before, static_cast<std::size_t>(n));
    Stop(doserr::DiskWrite, place, RecordOperation(file, "write"), ReportName(file),
         "only " + std::to_string(n) + " of " + std::to_string(record.size()) +
             " bytes were written; the disk may be full" +
             (undone ? "; the record was left as it was" : ""));
  }
  file.position += record.size();
}

std::uint32_t RecordFileSize(DosFile& file, Place place) {
  RequireRecords(file, place, "find the size of");
  std::int64_t size = file.sizeSinceOpen;
  if (size < 0) {
    struct stat st {};
    if (Retrying([&] { return SysOf(file).Fstat(file.fd, &st); }) != 0) {
      StopErrno(errno, Doing::Read, place, "find the size of", ReportName(file));
    }
    size = st.st_size;
  }
  std::uint64_t records = static_cast<std::uint64_t>(size) / file.recordSize;
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(records, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace platform
