// A terminal that stops reading, as a frozen connection does: runs a program
// on a pseudo-terminal, reads its output until it shows a text, then reads
// nothing more while resizes make it draw until its writes block; then sends
// a signal and says how the program ended.
//
//   frozen_terminal DIR TEXT SIGNAL PROGRAM [ARG]...
//
// Prints "blocked" once the program's output has stopped flowing, then
// "ended: exit N" or "ended: signal N", or "still running" when it has not
// ended 10 s after the signal (it is then killed); the exit status is 0 only
// for an end within that time.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

void SetSize(int master, int rows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = 80;
  ioctl(master, TIOCSWINSZ, &size);
}

int Pending(int master) {
  int n = 0;
  return ioctl(master, FIONREAD, &n) == 0 ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: frozen_terminal DIR TEXT SIGNAL PROGRAM [ARG]...\n");
    return 2;
  }
  const std::string text = argv[2];
  const int signal = std::atoi(argv[3]);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (child == 0) {
    if (chdir(argv[1]) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    execv(argv[4], argv + 4);
    _exit(127);
  }

  // The start, read until the text shows.
  std::string shown;
  const auto started = Clock::now();
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  while (shown.find(text) == std::string::npos) {
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0) shown.append(buffer, static_cast<std::size_t>(n));
    if (Clock::now() - started > std::chrono::seconds(10)) {
      std::printf("never showed \"%s\"\n", text.c_str());
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return 1;
    }
    std::this_thread::sleep_for(milliseconds(10));
  }

  // From here on nothing is read: every resize is a redraw the buffer keeps,
  // until it is full and the program's write waits.
  int last = -1;
  int steady = 0;
  for (int flip = 0; flip < 4000 && steady < 20; ++flip) {
    SetSize(master, flip % 2 ? 25 : 24);
    kill(child, SIGWINCH);
    std::this_thread::sleep_for(milliseconds(5));
    const int now = Pending(master);
    steady = now == last && now > 0 ? steady + 1 : 0;
    last = now;
  }
  if (steady < 20) {
    std::printf("the output never stopped flowing\n");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 1;
  }
  std::printf("blocked\n");
  std::fflush(stdout);

  kill(child, signal);
  const auto sent = Clock::now();
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() - sent > std::chrono::seconds(10)) {
      std::printf("still running\n");
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return 1;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  if (WIFEXITED(status)) std::printf("ended: exit %d\n", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) std::printf("ended: signal %d\n", WTERMSIG(status));
  close(master);
  return 0;
}
