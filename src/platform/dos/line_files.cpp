#include "platform/dos/line_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/dos/errors.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

constexpr std::size_t kChunk = 65536;
// No line the program writes comes near this; a longer one is junk, and only
// its start is kept, so a file of junk without line ends cannot fill the memory.
constexpr std::size_t kLongestLine = 1 << 20;

AppendOutcome Failed(int err, Doing doing) { return {DosError(err, doing), Reason(err)}; }

// Ends a last line left without its LF: true when the file ends with one
// already (or is empty), or when it cannot be told.
bool EndsWithLineEnd(SysCalls& sys, int fd, off_t size) {
  if (size == 0) return true;
  char last = '\n';
  return Retrying([&] { return sys.Pread(fd, &last, 1, size - 1); }) != 1 || last == '\n';
}

AppendOutcome AppendTo(SysCalls& sys, int fd, std::string_view line) {
  struct stat st {};
  if (Retrying([&] { return sys.Fstat(fd, &st); }) != 0) return Failed(errno, Doing::Read);
  if (!S_ISREG(st.st_mode)) return {doserr::AccessDenied, kNotRegular};
  if (IsReadOnly(st)) return {doserr::AccessDenied, "it is read-only"};
  std::string data;
  data.reserve(line.size() + 2);
  if (!EndsWithLineEnd(sys, fd, st.st_size)) data += '\n';
  data += line;
  data += '\n';
  // One call: O_APPEND puts the whole line at the end, whoever else appends.
  ssize_t n = Retrying([&] { return sys.Write(fd, data.data(), data.size()); });
  if (n < 0) return Failed(errno, Doing::Write);
  if (static_cast<std::size_t>(n) < data.size()) {
    // A cut line would swallow the next one; the file is ours, so it goes back
    // to the size it had.
    const bool takenBack = Retrying([&] { return sys.Ftruncate(fd, st.st_size); }) == 0;
    return {doserr::DiskWrite, "only " + std::to_string(n) + " of " + std::to_string(data.size()) +
                                   " bytes were written; the disk may be full" +
                                   (takenBack ? "" : "; a cut line was left at the end")};
  }
  return {};
}

}  // namespace

AppendOutcome AppendLine(Dos& dos, const Text& name, std::string_view line) {
  SysCalls& sys = *dos.sys;
  try {
    const std::string host = HostPath(sys, *dos.memory, DosName(name));
    // OpenHost never waits: a FIFO put in the file's place must not hang an
    // edit. Read access is only for the look at the last byte; a file that
    // may be written but not read is still appended to.
    constexpr int kAppend = O_APPEND | O_CREAT;
    int fd = OpenHost(sys, host, O_RDWR | kAppend);
    if (fd < 0 && errno == EACCES) fd = OpenHost(sys, host, O_WRONLY | kAppend);
    if (fd < 0) {
      int err = errno;
      if (err == ENOENT) {
        int code = MissingError(sys, host);
        return {code, MissingReason(code)};
      }
      return Failed(err, Doing::Open);
    }
    AppendOutcome outcome = AppendTo(sys, fd, line);
    // What the system kept back and fails to write now is a failed write too.
    if (sys.Close(fd) != 0 && errno != EINTR && outcome.error == 0) {
      outcome = Failed(errno, Doing::Close);
    }
    return outcome;
  } catch (const IoStop& stop) {
    return {stop.code(), stop.reason()};
  }
}

bool ReadLines(Dos& dos, const Text& name, Place place,
               const std::function<void(std::string_view line, bool ended)>& each) {
  SysCalls& sys = *dos.sys;
  const Text dosName = DosName(name);
  const std::string host = HostPath(sys, *dos.memory, dosName);
  int fd = OpenHost(sys, host, O_RDONLY);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) {
      int code = MissingError(sys, host);
      if (code == doserr::FileNotFound) return false;
      Stop(code, place, "open", dosName, MissingReason(code));
    }
    StopErrno(err, Doing::Open, place, "open", NameForReport(sys, host, dosName));
  }
  DosFile file;  // closes the descriptor however the reading ends
  file.dos = &dos;
  file.fd = fd;
  file.name = dosName;
  file.hostPath = host;
  file.use = FileUse::TextInput;
  CheckOpened(sys, fd, O_RDONLY, host, place, "open");
  std::string chunk(kChunk, '\0');
  std::string pending;
  for (;;) {
    HonourEndSignals(dos);
    ssize_t n = Retrying([&] { return sys.Read(fd, chunk.data(), chunk.size()); });
    if (n < 0) StopErrno(errno, Doing::Read, place, "read", dosName);
    if (n == 0) break;
    std::string_view got(chunk.data(), static_cast<std::size_t>(n));
    for (;;) {
      std::size_t end = got.find('\n');
      std::string_view piece = got.substr(0, end);
      pending.append(piece.substr(0, kLongestLine - pending.size()));
      if (end == std::string_view::npos) break;
      each(pending, true);
      pending.clear();
      got.remove_prefix(end + 1);
    }
  }
  if (!pending.empty()) each(pending, false);
  CloseFile(file, place);
  return true;
}

}  // namespace platform
