#include "platform/dos/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/dos/errors.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

constexpr int kCtrlZ = 0x1A;
constexpr std::size_t kChunk = 4096;

DosFile TextFile(Dos& dos, Text name, std::string hostPath, int fd, FileUse use) {
  DosFile file;
  file.dos = &dos;
  file.fd = fd;
  file.name = std::move(name);
  file.hostPath = std::move(hostPath);
  file.use = use;
  return file;
}

void RequireUse(const DosFile& file, FileUse use, Place place, const char* operation) {
  if (file.fd < 0 || file.use == FileUse::Closed) {
    Stop(doserr::FileNotOpen, place, operation, ReportName(file), "the file is not open");
  }
  if (use == FileUse::TextInput && file.use != FileUse::TextInput) {
    Stop(doserr::NotOpenForInput, place, operation, ReportName(file), "it is not open for reading");
  }
  if (use == FileUse::TextOutput && file.use != FileUse::TextOutput) {
    Stop(doserr::NotOpenForOutput, place, operation, ReportName(file),
         "it is not open for writing");
  }
}

// The next byte without taking it, or -1 at the end of the file. The file
// ends where it ended at its open: no loop over its bytes outlasts them.
int Peek(DosFile& file, Place place) {
  if (file.bufferPos < file.buffer.size()) {
    return static_cast<unsigned char>(file.buffer[file.bufferPos]);
  }
  if (file.eof) return -1;
  if (file.dos != nullptr) HonourEndSignals(*file.dos);
  const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(file.sizeSinceOpen, 0));
  const std::uint64_t left = size > file.position ? size - file.position : 0;
  const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, left));
  file.buffer.resize(want);
  file.bufferPos = 0;
  ssize_t n =
      want == 0 ? 0 : Retrying([&] { return SysOf(file).Read(file.fd, file.buffer.data(), want); });
  if (n < 0) {
    int err = errno;
    file.buffer.clear();
    StopErrno(err, Doing::Read, place, "read", ReportName(file));
  }
  file.buffer.resize(static_cast<std::size_t>(n));
  file.position += static_cast<std::uint64_t>(n);
  if (n == 0) {
    file.eof = true;
    return -1;
  }
  return static_cast<unsigned char>(file.buffer[0]);
}

// The place of the first CR, LF or Ctrl-Z in the buffer from bufferPos on,
// or the buffer's end: memchr over the chunk rather than a call per byte.
std::size_t NextLineEnd(const DosFile& file) {
  const char* from = file.buffer.data() + file.bufferPos;
  std::size_t length = file.buffer.size() - file.bufferPos;
  for (char end : {'\n', '\r', static_cast<char>(kCtrlZ)}) {
    if (const void* at = std::memchr(from, end, length)) {
      length = static_cast<std::size_t>(static_cast<const char*>(at) - from);
    }
  }
  return file.bufferPos + length;
}

// Takes the rest of an over-long line up to its end, a chunk at a time.
void SkipRestOfLine(DosFile& file, Place place) {
  while (Peek(file, place) >= 0) {
    file.bufferPos = NextLineEnd(file);
    if (file.bufferPos < file.buffer.size()) return;
  }
}

void WriteAll(DosFile& file, const std::string& data, Place place) {
  SysCalls& sys = SysOf(file);
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n =
        Retrying([&] { return sys.Write(file.fd, data.data() + done, data.size() - done); });
    if (n < 0) {
      StopErrno(errno, Doing::Write, place, "write to", ReportName(file));
    }
    if (n == 0) {
      Stop(doserr::DiskWrite, place, "write to", ReportName(file),
           "nothing more could be written; the disk may be full");
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

DosFile OpenTextRead(Dos& dos, const Text& name, Place place) {
  Text dosName = DosName(name);
  std::string host = HostPath(*dos.sys, *dos.memory, dosName);
  int fd = OpenUnchecked(*dos.sys, host, O_RDONLY, dosName, place, "open");
  struct stat st {};
  CheckOpened(*dos.sys, fd, O_RDONLY, host, place, "open", &st);
  WaitingAgain(*dos.sys, fd, O_RDONLY, host, place, "open");
  DosFile file = TextFile(dos, std::move(dosName), std::move(host), fd, FileUse::TextInput);
  file.sizeSinceOpen = st.st_size;
  return file;
}

DosFile CreateText(Dos& dos, const Text& name, Place place) {
  SysCalls& sys = *dos.sys;
  Text dosName = DosName(name);
  std::string host = HostPath(sys, *dos.memory, dosName);
  int fd = Retrying([&] {
    return sys.Open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  });
  if (fd < 0 && errno != EEXIST) {
    int err = errno;
    if (err == ENOENT) {
      int code = MissingError(sys, host);
      Stop(code, place, "create", dosName, MissingReason(code));
    }
    // Named from the root: the directory it was to be written in is what the operator must fix.
    StopErrno(err, Doing::Open, place, "create", HostPathFromRoot(host));
  }
  if (fd < 0) {
    // An existing file is emptied only after the checks: a read-only file
    // keeps its contents, even for root.
    fd = OpenChecked(sys, host, O_WRONLY, dosName, place, "create");
    if (Retrying([&] { return sys.Ftruncate(fd, 0); }) != 0) {
      int err = errno;
      CloseQuietly(sys, fd);
      StopErrno(err, Doing::Write, place, "empty", HostPathFromRoot(host));
    }
  }
  return TextFile(dos, std::move(dosName), std::move(host), fd, FileUse::TextOutput);
}

DosFile OpenTextAppend(Dos& dos, const Text& name, Place place) {
  Text dosName = DosName(name);
  std::string host = HostPath(*dos.sys, *dos.memory, dosName);
  int fd = OpenChecked(*dos.sys, host, O_WRONLY | O_APPEND, dosName, place, "append to");
  return TextFile(dos, std::move(dosName), std::move(host), fd, FileUse::TextOutput);
}

Text ReadTextLine(DosFile& file, std::size_t max, Place place) {
  RequireUse(file, FileUse::TextInput, place, "read");
  Text line;
  for (;;) {
    if (line.size() == max) SkipRestOfLine(file, place);
    int c = Peek(file, place);
    if (c < 0 || c == kCtrlZ) break;  // Ctrl-Z stays: it is the end for every later read too
    ++file.bufferPos;
    if (c == '\r') {
      if (Peek(file, place) == '\n') ++file.bufferPos;
      break;
    }
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  return line;
}

bool TextAtEnd(DosFile& file, Place place) {
  RequireUse(file, FileUse::TextInput, place, "read");
  int c = Peek(file, place);
  return c < 0 || c == kCtrlZ;
}

void WriteTextLine(DosFile& file, const Text& line, Place place) {
  RequireUse(file, FileUse::TextOutput, place, "write to");
  WriteAll(file, line + "\r\n", place);
}

}  // namespace platform
