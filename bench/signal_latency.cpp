/*
 * Times how long the editor takes to end when SIGTERM reaches it in the middle of a search. The
 * long data file is made once; then each run spawns its own session, waits out the start-up and
 * the answer to "S", starts the search and signals.
 */
#include "signal_latency.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "pty_session.h"
#include "sample_data.h"

namespace bench {

namespace {

constexpr std::uintmax_t kRecords = 1'000'000;
constexpr std::uintmax_t kRecordBytes = 102;
// Long enough into the scan that the signal meets it at full speed.
constexpr useconds_t kIntoTheScanUs = 300'000;

// No screen satisfies this, so the waits that use it end on quiet output or the time limit.
bool Never(const VtScreen&) { return false; }

}  // namespace

SignalLatency MeasureEndSignalDuringSearch(const std::string& binary, const std::string& base,
                                           int runs) {
  SignalLatency result;
  const std::string directory = base + "/long";
  WriteSampleDirectory(directory, {FullPlayer()});
  // Sparse: the records past the first are empty, and cost no disk.
  std::filesystem::resize_file(directory + "/KESHPLAY.DAT", kRecords * kRecordBytes);
  for (int run = 0; run < runs; ++run) {
    PtySession s = Spawn({{binary}, directory, false});
    WaitForScreen(s, s.started, Never, 0, 0, 300, 8000);
    WaitForScreen(s, SendKeys(s, "S"), Never, 0, 0, 150, 8000);
    SendKeys(s, "nobody by this name\r");
    usleep(kIntoTheScanUs);
    // kill with a pid of 0 or less would signal a process group; the runs already timed stay in
    // the result.
    if (s.eof || s.pid <= 0) {
      result.error = "the editor ended before the signal";
      Abandon(s);
      break;
    }
    // Taken before kill, so the delivery counts too.
    const Clock::time_point sent = Clock::now();
    kill(s.pid, SIGTERM);
    const Settle settle = WaitForExit(s, sent, 10000);
    result.ms.push_back(settle.ms);
    if (s.exitStatus != 128 + SIGTERM) {
      result.exitedBySignal = false;
      result.otherStatus = s.exitStatus;
    }
  }
  RemoveTree(directory);
  return result;
}

}  // namespace bench
