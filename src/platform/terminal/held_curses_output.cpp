/*
 * Swaps standard output for an unnamed file, lets curses write there, then puts the terminal back
 * and returns what was written. The constructor blocks signals before the swap, and Release
 * restores the mask only after the terminal is back. The destructor does the same for an object
 * never released, dropping the output.
 */
#include "platform/terminal/held_curses_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/terminal/signal_guard.h"

namespace platform {

namespace {

// memfd where there is one.
int AnonymousFile() {
#if defined(__linux__)
  const int memory = memfd_create("plyedit-curses", MFD_CLOEXEC);
  if (memory >= 0) return memory;
#endif
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return -1;
  // The duplicate keeps the unnamed file alive after fclose closes the stream's own descriptor.
  const int kept = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  return kept;
}

}  // namespace

HeldCursesOutput::HeldCursesOutput() {
  BlockSignalsFromOutside(mask_);
  blocked_ = true;
  // Text already buffered belongs to the terminal and must leave before the swap.
  std::fflush(stdout);
  sink_ = AnonymousFile();
  if (sink_ < 0) return;
  terminal_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  holding_ = terminal_ >= 0 && dup2(sink_, STDOUT_FILENO) >= 0;
}

HeldCursesOutput::~HeldCursesOutput() {
  if (holding_) Release();
  if (terminal_ >= 0) close(terminal_);
  if (sink_ >= 0) close(sink_);
  if (blocked_) sigprocmask(SIG_SETMASK, &mask_, nullptr);
}

std::string HeldCursesOutput::Release() {
  std::string out;
  if (!holding_) return out;
  holding_ = false;
  // Flushed while standard output is still the file, or the buffered rest would reach the
  // terminal.
  std::fflush(stdout);
  while (dup2(terminal_, STDOUT_FILENO) < 0 && errno == EINTR) {
  }
  close(terminal_);
  terminal_ = -1;
  if (blocked_) {
    sigprocmask(SIG_SETMASK, &mask_, nullptr);
    blocked_ = false;
  }
  char buffer[4096];
  for (off_t at = 0;;) {
    // Writing left the file offset at the end, so pread reads from its own position, starting at
    // 0.
    const ssize_t n = pread(sink_, buffer, sizeof buffer, at);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      at += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  return out;
}

bool CursesOutputOf(void (*step)(), std::string& out) {
  HeldCursesOutput held;
  if (!held.Holding()) return false;
  step();
  out += held.Release();
  return true;
}

}  // namespace platform
