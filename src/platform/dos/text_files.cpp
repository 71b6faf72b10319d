#include "platform/dos/text_files.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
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
    Stop(doserr::FileNotOpen, place, operation, file.name, "the file is not open");
  }
  if (use == FileUse::TextInput && file.use != FileUse::TextInput) {
    Stop(doserr::NotOpenForInput, place, operation, file.name, "it is not open for reading");
  }
  if (use == FileUse::TextOutput && file.use != FileUse::TextOutput) {
    Stop(doserr::NotOpenForOutput, place, operation, file.name, "it is not open for writing");
  }
}

// The next byte without taking it, or -1 at the end of the file.
int Peek(DosFile& file, Place place) {
  if (file.bufferPos < file.buffer.size()) {
    return static_cast<unsigned char>(file.buffer[file.bufferPos]);
  }
  if (file.eof) return -1;
  if (file.dos != nullptr) HonourEndSignals(*file.dos);
  file.buffer.resize(kChunk);
  file.bufferPos = 0;
  ssize_t n = Retrying([&] { return SysOf(file).Read(file.fd, file.buffer.data(), kChunk); });
  if (n < 0) {
    int err = errno;
    file.buffer.clear();
    StopErrno(err, Doing::Read, place, "read", file.name);
  }
  file.buffer.resize(static_cast<std::size_t>(n));
  if (n == 0) {
    file.eof = true;
    return -1;
  }
  return static_cast<unsigned char>(file.buffer[0]);
}

void WriteAll(DosFile& file, const std::string& data, Place place) {
  SysCalls& sys = SysOf(file);
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n =
        Retrying([&] { return sys.Write(file.fd, data.data() + done, data.size() - done); });
    if (n < 0) {
      StopErrno(errno, Doing::Write, place, "write to", file.name);
    }
    if (n == 0) {
      Stop(doserr::DiskWrite, place, "write to", file.name,
           "nothing more could be written; the disk may be full");
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

DosFile OpenTextRead(Dos& dos, const Text& name, Place place) {
  Text dosName = DosName(name);
  std::string host = HostPath(*dos.sys, *dos.memory, dosName);
  int fd = OpenChecked(*dos.sys, host, O_RDONLY, dosName, place, "open");
  return TextFile(dos, std::move(dosName), std::move(host), fd, FileUse::TextInput);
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
    StopErrno(err, Doing::Open, place, "create", dosName);
  }
  if (fd < 0) {
    // An existing file is emptied only after the checks: a read-only file
    // keeps its contents, even for root.
    fd = OpenChecked(sys, host, O_WRONLY, dosName, place, "create");
    if (Retrying([&] { return sys.Ftruncate(fd, 0); }) != 0) {
      int err = errno;
      CloseQuietly(sys, fd);
      StopErrno(err, Doing::Write, place, "empty", dosName);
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
  max = std::min(max, kTextMax);
  Text line;
  for (;;) {
    int c = Peek(file, place);
    if (c < 0 || c == kCtrlZ) break;  // Ctrl-Z stays: it is the end for every later read too
    ++file.bufferPos;
    if (c == '\r') {
      if (Peek(file, place) == '\n') ++file.bufferPos;
      break;
    }
    if (c == '\n') break;
    if (line.size() < max) line += static_cast<char>(c);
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
