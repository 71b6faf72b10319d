// A program in a pseudo-terminal of 80 x 25, as the operator's terminal would
// run it: keys go in as the terminal sends them, every byte the program writes
// is counted, timed and replayed on a small terminal emulator.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vt_screen.h"

namespace bench {

using Clock = std::chrono::steady_clock;

struct PtySession {
  pid_t pid = -1;
  int master = -1;
  VtScreen vt;
  std::uint64_t bytesRead = 0;
  Clock::time_point started;
  Clock::time_point lastByte;
  bool eof = false;
  int exitStatus = -1;
  long peakKiB = 0;  // the child's peak resident set, once it has ended
};

struct SpawnOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string directory;          // its working directory
  bool rawTerminal = false;       // the line discipline in raw mode (for cat)
};

// Starts the program; `started` is taken just before the fork.
PtySession Spawn(const SpawnOptions& options);

// What one key (or the start) brought: bytes and the time from the key to
// the last of them.
struct Settle {
  std::uint64_t bytes = 0;
  double ms = 0;         // from `from` to the last byte
  bool matched = false;  // the wanted screen arrived
  // What the bytes did to the screen: glyphs written, cells erased.
  std::uint64_t glyphs = 0;
  std::uint64_t erased = 0;
};

// Sends bytes as one write; returns the time the write returned.
Clock::time_point SendKeys(PtySession& session, const std::string& bytes);

// Reads until `arrived` holds for the screen and then nothing comes for
// quietMs; or, when it never holds, until nothing has come for giveUpQuietMs
// after at least minimumMs; or until timeoutMs.
Settle WaitForScreen(PtySession& session, Clock::time_point from,
                     const std::function<bool(const VtScreen&)>& arrived, double quietMs,
                     double minimumMs, double giveUpQuietMs, double timeoutMs);

// Reads to the end of the program's output and reaps it (peak memory, status).
Settle WaitForExit(PtySession& session, Clock::time_point from, double timeoutMs);

// Ends a program that did not end by itself, and reaps it.
void Abandon(PtySession& session);

}  // namespace bench
