/*
 * Runs a program on a pseudo-terminal and measures the bytes, the time and the screen changes that
 * its output brings. A session begins with Spawn, goes on with SendKeys and WaitForScreen for the
 * keys, and ends with WaitForExit or Abandon, which collect the child and close the terminal. The
 * waits share ReadSome, which counts and times the output, feeds it to the emulator and sends the
 * emulator's replies back. They report differences of the emulator's running counters, and eof in
 * the session stops them.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// One read of what is there; false at the end of the program's output.
// Reads all the output that is there before looking at any of it, so that the
// time of the last byte is not put off by our own parsing of the first part.
bool ReadSome(PtySession& s, Settle& settle) {
  std::string got;
  char buffer[65536];
  bool open = true;
  for (;;) {
    const ssize_t n = read(s.master, buffer, sizeof buffer);
    if (n > 0) {
      s.lastByte = Clock::now();
      got.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EIO: the last holder of the terminal's other side has gone.
    if (n == 0 || errno != EAGAIN) open = false;
    break;
  }
  if (!got.empty()) {
    s.bytesRead += got.size();
    settle.bytes += got.size();
    FeedVt(s.vt, got);
    if (!s.vt.replies.empty()) {
      const std::string replies = std::move(s.vt.replies);
      // A moved-from string has an unspecified value; without the clear an old reply could be sent
      // again.
      s.vt.replies.clear();
      (void)!write(s.master, replies.data(), replies.size());
    }
  }
  if (!open) s.eof = true;
  // Bytes that came together with the end still count as success, so the caller takes them in; eof
  // then ends its loop.
  return open || !got.empty();
}

// Waits for output at most ms; true when some is ready.
bool Readable(const PtySession& s, double ms) {
  pollfd p{s.master, POLLIN, 0};
  // poll takes whole milliseconds, so a fraction is rounded up: 2.3 becomes 3. Rounded down, 0.3
  // would become 0 and the caller would spin. A negative timeout would wait without limit, hence
  // the 0.
  const int timeout = ms <= 0 ? 0 : static_cast<int>(ms) + (ms > static_cast<int>(ms) ? 1 : 0);
  const int r = poll(&p, 1, timeout);
  return r > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

void Reap(PtySession& s, bool wait) {
  if (s.pid <= 0) return;
  int status = 0;
  rusage usage{};
  const pid_t r = wait4(s.pid, &status, wait ? 0 : WNOHANG, &usage);
  if (r == s.pid) {
    s.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    s.peakKiB = usage.ru_maxrss;
    // Once collected, the pid may be reused by the system; -1 keeps Abandon from killing a
    // stranger.
    s.pid = -1;
  }
}

}  // namespace

PtySession Spawn(const SpawnOptions& options) {
  PtySession s;
  winsize size{};
  size.ws_row = kVtRows;
  size.ws_col = kVtColumns;
  termios raw{};
  termios* modes = nullptr;
  if (options.rawTerminal) {
    cfmakeraw(&raw);
    modes = &raw;
  }
  std::vector<char*> argv;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The same environment for every program measured, whatever the caller's.
  std::vector<std::string> env = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                  "PATH=/usr/bin:/bin"};
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  // The pointers are taken only after HOME has been added, since growing env could move its
  // strings and leave them dangling.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  s.started = Clock::now();
  s.pid = forkpty(&s.master, nullptr, modes, &size);
  if (s.pid < 0) throw std::runtime_error("forkpty failed");
  if (s.pid == 0) {
    // In the child, _exit skips the exit handlers and buffered output inherited from the parent.
    // Status 126 means the directory failed, 127 the exec.
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // ReadSome reads until EAGAIN; on a blocking descriptor it would hang once the output was
  // drained.
  fcntl(s.master, F_SETFL, fcntl(s.master, F_GETFL) | O_NONBLOCK);
  s.lastByte = s.started;
  return s;
}

Clock::time_point SendKeys(PtySession& s, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(s.master, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      break;
    }
  }
  return Clock::now();
}

Settle WaitForScreen(PtySession& s, Clock::time_point from,
                     const std::function<bool(const VtScreen&)>& arrived, double quietMs,
                     double minimumMs, double giveUpQuietMs, double timeoutMs) {
  Settle settle;
  const std::uint64_t glyphs0 = s.vt.glyphsWritten, erased0 = s.vt.cellsErased;
  Clock::time_point last = from;
  bool seen = arrived(s.vt);
  while (!s.eof) {
    const Clock::time_point now = Clock::now();
    const double elapsed = MsBetween(from, now);
    if (elapsed >= timeoutMs) break;
    double wait;
    if (seen) {
      wait = quietMs - MsBetween(last, now);
    } else if (elapsed < minimumMs) {
      wait = minimumMs - elapsed;
    } else {
      // Quiet is counted from the end of the program's own pauses.
      const Clock::time_point paused =
          from + std::chrono::microseconds(static_cast<long>(minimumMs * 1000));
      // With minimumMs 500 and giveUpQuietMs 200, a last byte at 450 ms counts as 500, so the wait
      // gives up at 700 ms; a last byte at 600 ms moves that to 800.
      wait = giveUpQuietMs - MsBetween(std::max(last, paused), now);
    }
    if (wait <= 0 && (seen || elapsed >= minimumMs)) break;
    wait = std::min(wait, timeoutMs - elapsed);
    if (!Readable(s, std::max(wait, 0.0))) continue;
    const std::uint64_t before = settle.bytes;
    if (!ReadSome(s, settle)) break;
    if (settle.bytes != before) {
      last = s.lastByte;
      // One match is enough: later output extends the quiet time but is not compared again.
      if (!seen) seen = arrived(s.vt);
    }
  }
  settle.matched = seen;
  settle.ms = settle.bytes > 0 ? MsBetween(from, last) : 0;
  settle.glyphs = s.vt.glyphsWritten - glyphs0;
  settle.erased = s.vt.cellsErased - erased0;
  return settle;
}

Settle WaitForExit(PtySession& s, Clock::time_point from, double timeoutMs) {
  Settle settle;
  const std::uint64_t glyphs0 = s.vt.glyphsWritten, erased0 = s.vt.cellsErased;
  Clock::time_point last = from;
  while (!s.eof && MsBetween(from, Clock::now()) < timeoutMs) {
    // Waiting in slices of 50 ms lets the child's end be noticed even when no end of output comes,
    // as when another process still holds the terminal. The second check, with no wait, catches
    // output that arrived just before the child was collected.
    if (!Readable(s, 50)) {
      Reap(s, false);
      if (s.pid < 0 && !Readable(s, 0)) break;
      continue;
    }
    const std::uint64_t before = settle.bytes;
    if (!ReadSome(s, settle)) break;
    if (settle.bytes != before) last = s.lastByte;
  }
  settle.ms = MsBetween(from, last);
  settle.matched = true;
  settle.glyphs = s.vt.glyphsWritten - glyphs0;
  settle.erased = s.vt.cellsErased - erased0;
  if (s.pid > 0) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(2000);
    // The end of output may come before the end of the process, so the child gets up to two
    // seconds before it is killed.
    while (s.pid > 0 && Clock::now() < giveUp) {
      Reap(s, false);
      if (s.pid > 0) usleep(1000);
    }
    if (s.pid > 0) {
      settle.matched = false;
      Abandon(s);
    }
  }
  close(s.master);
  s.master = -1;
  return settle;
}

void Abandon(PtySession& s) {
  if (s.pid > 0) {
    kill(s.pid, SIGKILL);
    Reap(s, true);
  }
  if (s.master >= 0) close(s.master);
  s.master = -1;
}

}  // namespace bench
