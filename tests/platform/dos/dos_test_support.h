// What the DOS file tests share: a fresh directory per test (the current
// directory while it runs), file helpers, a seam that fails a chosen call, and
// the fixtures whose tests are spread over the files of the sources they test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_files.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/sys_calls.h"
#include "test_dirs.h"

namespace platform::testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another open of path takes an fcntl write lock on the whole file, as the
// module's tools do: the descriptor holding it, or -1 when it could not.
inline int HoldWriteLock(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// What stands at a name in place of a regular file, made for real: a FIFO
// (an open for reading waits for a writer, one for writing for a reader),
// links to the devices that never end or hold nothing, and a socket.
enum class NotRegular { Fifo, LinkToZero, LinkToNull, Socket };
inline constexpr NotRegular kNotRegularKinds[] = {NotRegular::Fifo, NotRegular::LinkToZero,
                                                  NotRegular::LinkToNull, NotRegular::Socket};

inline const char* KindName(NotRegular kind) {
  switch (kind) {
    case NotRegular::Fifo: return "a FIFO";
    case NotRegular::LinkToZero: return "a link to /dev/zero";
    case NotRegular::LinkToNull: return "a link to /dev/null";
    case NotRegular::Socket: return "a socket";
  }
  return "?";
}

// Makes it at path (relative paths must fit a socket's name); false when it could not.
inline bool MakeNotRegular(NotRegular kind, const fs::path& path) {
  switch (kind) {
    case NotRegular::Fifo: return ::mkfifo(path.c_str(), 0666) == 0;
    case NotRegular::LinkToZero:
    case NotRegular::LinkToNull: {
      std::error_code ec;
      fs::create_symlink(kind == NotRegular::LinkToZero ? "/dev/zero" : "/dev/null", path, ec);
      return !ec;
    }
    case NotRegular::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.string().size() >= sizeof address.sun_path) return false;
      path.string().copy(address.sun_path, sizeof address.sun_path - 1);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound =
          fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) ::close(fd);
      return bound;
    }
  }
  return false;
}

// Still the kind it was made as (nothing replaced it with a file).
inline bool IsStill(NotRegular kind, const fs::path& path) {
  switch (kind) {
    case NotRegular::Fifo: return fs::is_fifo(fs::symlink_status(path));
    case NotRegular::LinkToZero:
    case NotRegular::LinkToNull: return fs::is_symlink(fs::symlink_status(path));
    case NotRegular::Socket: return fs::is_socket(fs::symlink_status(path));
  }
  return false;
}

// The calls a fault can hit.
enum class Call {
  Open,
  Close,
  Read,
  Pread,
  Write,
  Pwrite,
  Ftruncate,
  Fstat,
  Stat,
  Lstat,
  Lock,
  Flock,
  SetStatusFlags,
  Unlink,
  ReadDirectory,
  Rename,
  Fsync
};

// The real system, except that the nth call of a kind (counted from 1) fails
// with err, or, with shortCount set, transfers only that many bytes; `times`
// makes the same fault hit that many calls in a row.
class FaultySysCalls : public SysCalls {
 public:
  struct Fault {
    Call call;
    int nth = 1;
    int err = 0;
    long shortCount = -1;
    int times = 1;
  };

  void Add(Fault fault) { faults.push_back(fault); }
  int Count(Call call) const {
    auto it = counts.find(call);
    return it == counts.end() ? 0 : it->second;
  }

  int Open(const char* path, int flags, mode_t mode) override {
    if (const Fault* f = Hit(Call::Open)) return Fail(*f);
    return SysCalls::Open(path, flags, mode);
  }
  int Close(int fd) override {
    if (const Fault* f = Hit(Call::Close)) {
      SysCalls::Close(fd);  // the descriptor goes either way, as on Linux
      return Fail(*f);
    }
    return SysCalls::Close(fd);
  }
  ssize_t Read(int fd, void* buf, std::size_t count) override {
    if (const Fault* f = Hit(Call::Read)) {
      if (f->shortCount >= 0) return SysCalls::Read(fd, buf, Short(*f, count));
      return Fail(*f);
    }
    return SysCalls::Read(fd, buf, count);
  }
  ssize_t Pread(int fd, void* buf, std::size_t count, off_t offset) override {
    if (const Fault* f = Hit(Call::Pread)) {
      if (f->shortCount >= 0) return SysCalls::Pread(fd, buf, Short(*f, count), offset);
      return Fail(*f);
    }
    return SysCalls::Pread(fd, buf, count, offset);
  }
  ssize_t Write(int fd, const void* buf, std::size_t count) override {
    if (const Fault* f = Hit(Call::Write)) {
      if (f->shortCount >= 0) return SysCalls::Write(fd, buf, Short(*f, count));
      return Fail(*f);
    }
    return SysCalls::Write(fd, buf, count);
  }
  ssize_t Pwrite(int fd, const void* buf, std::size_t count, off_t offset) override {
    if (const Fault* f = Hit(Call::Pwrite)) {
      if (f->shortCount >= 0) return SysCalls::Pwrite(fd, buf, Short(*f, count), offset);
      return Fail(*f);
    }
    return SysCalls::Pwrite(fd, buf, count, offset);
  }
  int Ftruncate(int fd, off_t length) override {
    if (const Fault* f = Hit(Call::Ftruncate)) return Fail(*f);
    return SysCalls::Ftruncate(fd, length);
  }
  int Fstat(int fd, struct stat* st) override {
    if (const Fault* f = Hit(Call::Fstat)) return Fail(*f);
    return SysCalls::Fstat(fd, st);
  }
  int Stat(const char* path, struct stat* st) override {
    if (const Fault* f = Hit(Call::Stat)) return Fail(*f);
    return SysCalls::Stat(path, st);
  }
  int Lstat(const char* path, struct stat* st) override {
    if (const Fault* f = Hit(Call::Lstat)) return Fail(*f);
    return SysCalls::Lstat(path, st);
  }
  int ReadDirectory(const char* path, std::vector<std::string>& names) override {
    if (const Fault* f = Hit(Call::ReadDirectory)) return Fail(*f);
    return SysCalls::ReadDirectory(path, names);
  }
  int Lock(int fd, int command, struct flock* lock) override {
    if (const Fault* f = Hit(Call::Lock)) return Fail(*f);
    return SysCalls::Lock(fd, command, lock);
  }
  int Flock(int fd, int operation) override {
    if (const Fault* f = Hit(Call::Flock)) return Fail(*f);
    return SysCalls::Flock(fd, operation);
  }
  int SetStatusFlags(int fd, int flags) override {
    if (const Fault* f = Hit(Call::SetStatusFlags)) return Fail(*f);
    return SysCalls::SetStatusFlags(fd, flags);
  }
  int Unlink(const char* path) override {
    if (const Fault* f = Hit(Call::Unlink)) return Fail(*f);
    return SysCalls::Unlink(path);
  }
  int Rename(const char* from, const char* to) override {
    if (const Fault* f = Hit(Call::Rename)) return Fail(*f);
    return SysCalls::Rename(from, to);
  }
  int Fsync(int fd) override {
    if (const Fault* f = Hit(Call::Fsync)) return Fail(*f);
    return SysCalls::Fsync(fd);
  }

 private:
  const Fault* Hit(Call call) {
    int n = ++counts[call];
    for (const Fault& f : faults) {
      if (f.call == call && n >= f.nth && n < f.nth + f.times) return &f;
    }
    return nullptr;
  }
  static int Fail(const Fault& f) {
    errno = f.err;
    return -1;
  }
  static std::size_t Short(const Fault& f, std::size_t count) {
    return std::min(count, static_cast<std::size_t>(f.shortCount));
  }

  std::vector<Fault> faults;
  std::map<Call, int> counts;
};

// Each test in a directory of its own, which is also the current directory,
// so relative DOS names resolve there.
class DosFilesTest : public ::testing::Test {
 protected:
  DosFilesTest() {
    dir = testdirs::MakeTestDir("dos");
    oldCwd = fs::current_path();
    fs::current_path(dir);
  }
  ~DosFilesTest() override {
    std::error_code ec;
    fs::current_path(oldCwd, ec);
    testdirs::RemoveTestDir(dir);
  }

  // The DOS error number of the stop that f raises; 0 when it raises none.
  static int StopCode(const std::function<void()>& f) {
    try {
      f();
    } catch (const IoStop& stop) {
      return stop.code();
    }
    return 0;
  }

  static std::string Records(int count, std::size_t size = 102) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += std::string(size, static_cast<char>('A' + i));
    return bytes;
  }

  Dos dos;
  fs::path dir;
  fs::path oldCwd;
  Place here{0x0002, 0x0031};
};

// A data directory as the game keeps it, spelled in mixed case.
class DosNames : public DosFilesTest {
 protected:
  DosNames() {
    fs::create_directories("data/Keshal");
    WriteBytes("data/Keshal/KeshPlay.dat", "records");
  }
};

constexpr std::uint32_t kSize = 102;  // a player record
using Record = std::array<std::uint8_t, kSize>;

// Record files opened in mode 18, read/write and deny both, as the editor does.
class RecordFiles : public DosFilesTest {
 protected:
  RecordFiles() { SetFileMode(dos, 18); }

  DosFile Open(const Text& name = "KESHPLAY.DAT") { return OpenRecordFile(dos, name, kSize, here); }

  int OpenCode(const Text& name = "KESHPLAY.DAT") {
    return StopCode([&] {
      DosFile file = Open(name);
      CloseFile(file, here);
    });
  }
};

// Faults the system cannot make on demand, through the seam, on a file of
// five records. An injected system keeps nothing between look-ups, so every
// look-up meets the faults.
class Faults : public DosFilesTest {
 protected:
  Faults() {
    dos.sys = &sys;
    dos.memory = &NoLookUpMemory();
    SetFileMode(dos, 18);
    WriteBytes("KESHPLAY.DAT", Records(5));
  }

  // Writes record 2 with the fault in place; the stop's code, 0 for none.
  int WriteRecord2() {
    return StopCode([&] {
      DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
      SeekRecord(file, 2, here);
      Record r;
      r.fill('z');
      WriteRecord(file, r, here);
      CloseFile(file, here);
    });
  }

  FaultySysCalls sys;
};

}  // namespace platform::testing
