/*
 * Times the list command once per output format on a single sample database. Each run forks the
 * program, drains its output through a pipe and reaps it, so the time covers start, work and exit.
 * The runs of a format are then sorted for the median and the worst time, and a run that does not
 * exit with 0 ends that format with an error.
 */
#include "command_runs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "sample_data.h"

namespace bench {

namespace {

// The status stays -1 if no pipe could be made, which the caller reports like any other failure.
struct Finished {
  double ms = 0;
  std::uint64_t bytes = 0;
  int status = -1;
};

// The program with standard input from /dev/null and its output into a pipe
// that is read to its end; the time runs until the process is reaped.
Finished RunThroughPipe(const std::vector<std::string>& argv) {
  Finished f;
  int out[2];
  if (::pipe(out) != 0) return f;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  char buffer[1 << 16];
  // End of file comes only when no write end is open, hence the parent closed its own first.
  // Draining before waitpid keeps a child with much output from blocking on a full pipe.
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    f.bytes += static_cast<std::uint64_t>(n);
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  f.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A signal is reported as shells do: SIGTERM, 15, gives 143.
  f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return f;
}

}  // namespace

std::vector<CommandTiming> TimeListCommand(const std::string& binary, const std::string& base,
                                           int records, int runs) {
  const std::string directory = base + "/list-" + std::to_string(records);
  WriteSampleDirectory(directory, SearchPlayers(records));
  std::vector<CommandTiming> timings;
  for (const char* format : {"table", "csv", "json"}) {
    CommandTiming t;
    t.format = format;
    t.records = records;
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
      const Finished f = RunThroughPipe({binary, "--data", directory, "list", "--format", format});
      if (f.status != 0) {
        t.error = "exit status " + std::to_string(f.status);
        break;
      }
      ms.push_back(f.ms);
      t.bytes = f.bytes;
    }
    if (!ms.empty()) {
      std::sort(ms.begin(), ms.end());
      // Of 7 sorted runs this is index 3, the fourth.
      t.ms = ms[ms.size() / 2];
      t.worstMs = ms.back();
    }
    timings.push_back(t);
  }
  RemoveTree(directory);
  return timings;
}

}  // namespace bench
