// An end signal that arrives while the writes are held takes effect when the
// hold ends, not in the middle of them.
#include "cli/held_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cli::testing {
namespace {

TEST(HeldSignals, ASignalDuringTheHoldEndsTheProgramAfterIt) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      {
        HeldEndSignals held;
        ::kill(::getpid(), signal);
        // Still running: the work under the hold is done.
        (void)!::write(pipeEnds[1], "w", 1);
      }
      // Not reached: the signal ends the program as the hold ends.
      (void)!::write(pipeEnds[1], "!", 1);
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string written;
    char c;
    while (::read(pipeEnds[0], &c, 1) == 1) written += c;
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(written, "w") << "signal " << signal;
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal;
    EXPECT_EQ(WTERMSIG(status), signal);
  }
}

}  // namespace
}  // namespace cli::testing
