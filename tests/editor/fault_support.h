// The fault matrix: the whole program (RunEditor, as main runs it) meets one
// fault at a chosen file operation, and the test asserts the outcome: the exit
// code or the stop's error number, and the files as they must be afterwards.
// Real faults where the system makes them (a lock held by another process, a
// read-only file, a file removed, a directory in its place, a file size
// limit); the SysCalls seam for the rest.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/startup.h"
#include "platform/dos/dos_test_support.h"
#include "platform/dos/sys_calls.h"
#include "platform/io_stop.h"

namespace editor::testing {

using platform::testing::Call;
using platform::testing::FaultySysCalls;

// How a run of the program ended: the code main would exit with.
struct Outcome {
  int code = -1;
  bool stopped = false;     // by the I/O stop
  std::string runtimeLine;  // "Runtime error NNN at XXXX:XXXX."
  std::string plainWords;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << (o.stopped ? "stop " : "exit ") << o.code << " " << o.plainWords;
}

class FaultMatrix : public EditorFixture {
 protected:
  FaultMatrix() {
    players = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    WriteDatabase(players);
    WriteConfiguration(dir.string() + "/\r\n");
    host.onWait = [this](const platform::Console&) {
      ++waits;
      for (auto& [at, action] : actions) {
        if (at == waits) action();
      }
    };
  }

  // Runs the program to its end over the script (a script that runs out fails the test).
  Outcome Run(std::string_view script, std::vector<std::string> args = {}) {
    host.Type(script);
    Outcome o;
    try {
      o.code = RunEditor(editor, args);
    } catch (const platform::IoStop& stop) {
      o.stopped = true;
      o.code = stop.code();
      o.runtimeLine = platform::RuntimeErrorLine(stop);
      o.plainWords = platform::PlainWordsLine(stop);
    }
    return o;
  }

  // Something the world does to the files while the program waits for key n (from 1).
  void AtWait(int n, std::function<void()> action) { actions.emplace_back(n, std::move(action)); }

  // The database with record index's FairyRescue flag toggled, as G writes it.
  std::vector<std::uint8_t> Toggled(std::vector<std::uint8_t> bytes, std::size_t index) const {
    bytes[index * kRecordSize + 101] ^= 1;
    return bytes;
  }

  // Every entry of the data directory, for "nothing was created".
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<PlayerRecord> players;
  int waits = 0;
  std::vector<std::pair<int, std::function<void()>>> actions;
};

// The command of a LockHolder that takes a BSD flock, as native tools do
// (F_WRLCK then asks for LOCK_EX, F_RDLCK for LOCK_SH).
inline constexpr int kBsdFlock = -1;

// Another process holding an fcntl lock on the file, as the module or a DOS
// emulator running it would, or a flock: taken in a forked child, released
// when this ends.
class LockHolder {
 public:
  LockHolder(const fs::path& file, int command, short type, off_t start = 0, off_t length = 0) {
    int locked[2], done[2];
    if (::pipe(locked) != 0 || ::pipe(done) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(locked[0]);
      ::close(done[1]);
      int fd = ::open(file.c_str(), type == F_RDLCK ? O_RDONLY : O_RDWR);
      struct flock lock {};
      lock.l_type = type;
      lock.l_whence = SEEK_SET;
      lock.l_start = start;
      lock.l_len = length;
      const int taken = command == kBsdFlock
                            ? ::flock(fd, (type == F_RDLCK ? LOCK_SH : LOCK_EX) | LOCK_NB)
                            : ::fcntl(fd, command, &lock);
      char ok = (fd >= 0 && taken == 0) ? 'y' : 'n';
      (void)!::write(locked[1], &ok, 1);
      char c;
      (void)!::read(done[0], &c, 1);
      ::_exit(0);
    }
    ::close(locked[1]);
    ::close(done[0]);
    done_ = done[1];
    char ok = 'n';
    held_ = child_ > 0 && ::read(locked[0], &ok, 1) == 1 && ok == 'y';
    ::close(locked[0]);
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }
  void Release() {
    if (done_ >= 0) {
      (void)!::write(done_, "x", 1);
      ::close(done_);
      done_ = -1;
    }
    if (child_ > 0) {
      int status = 0;
      ::waitpid(child_, &status, 0);
      child_ = -1;
    }
  }

 private:
  pid_t child_ = -1;
  int done_ = -1;
  bool held_ = false;
};

// Runs f in a forked child and returns its exit status code; a death by a
// signal is 128 + the signal, as a shell reports it.
inline int InChild(const std::function<int()>& f) {
  pid_t child = ::fork();
  if (child == 0) {
    int code = 255;
    try {
      code = f();
    } catch (...) {
      code = 254;
    }
    ::_exit(code);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace editor::testing
