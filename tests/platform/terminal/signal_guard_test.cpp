// The signals the host handles: each sets its own flag, only inside the wait
// for input; a signal ignored at start stays ignored; giving the terminal back
// puts back the actions and the mask as found.
#include "platform/terminal/signal_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/select.h>

#include <cstring>
#include <iterator>

namespace platform {
namespace {

volatile sig_atomic_t gFoundHandlerRan = 0;
void FoundHandler(int) { gFoundHandlerRan = 1; }

struct sigaction ActionOf(int signal) {
  struct sigaction action = {};
  sigaction(signal, nullptr, &action);
  return action;
}

// The host's wait for input, without the input: a signal let through ends it
// at once, and a fault shows as a flag not set rather than a test that hangs.
void WaitWith(const sigset_t& mask) {
  timespec limit = {0, 200 * 1000 * 1000};
  pselect(0, nullptr, nullptr, nullptr, &limit, &mask);
}

bool Blocked(int signal) {
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

// Every handled signal with a handler of the test's own, as the program might find it.
class WithFoundHandlers : public ::testing::Test {
 protected:
  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT};
  void SetUp() override {
    sigprocmask(SIG_SETMASK, nullptr, &mask_);
    for (int s : kSignals) {
      struct sigaction found = {};
      found.sa_handler = FoundHandler;
      sigemptyset(&found.sa_mask);
      sigaction(s, &found, &before_[Index(s)]);
    }
    SignalGuard::ClearFlags();
    gFoundHandlerRan = 0;
  }
  void TearDown() override {
    sigprocmask(SIG_SETMASK, &mask_, nullptr);
    for (int s : kSignals) sigaction(s, &before_[Index(s)], nullptr);
  }
  static std::size_t Index(int signal) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (kSignals[i] == signal) return i;
    }
    return 0;
  }
  sigset_t mask_{};
  struct sigaction before_[std::size(kSignals)] = {};
};

TEST_F(WithFoundHandlers, EachSignalSetsItsFlagOnlyInsideTheWait) {
  struct Case {
    int signal;
    int end;  // the end signal it gives, or 0
    bool stop;
    bool continued;
  };
  const Case cases[] = {
      {SIGTERM, SIGTERM, false, false}, {SIGHUP, SIGHUP, false, false},
      {SIGINT, SIGINT, false, false},   {SIGQUIT, SIGQUIT, false, false},
      {SIGTSTP, 0, true, false},        {SIGCONT, 0, false, true},
  };
  // Blocked already when the program started: still let through in the wait.
  sigset_t found;
  sigemptyset(&found);
  sigaddset(&found, SIGWINCH);
  sigaddset(&found, SIGQUIT);
  sigprocmask(SIG_BLOCK, &found, nullptr);
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  EXPECT_TRUE(Blocked(SIGWINCH));
  EXPECT_FALSE(sigismember(&guard.WaitMask(), SIGWINCH));
  for (const Case& c : cases) {
    SignalGuard::ClearFlags();
    EXPECT_TRUE(Blocked(c.signal)) << strsignal(c.signal);
    raise(c.signal);
    EXPECT_EQ(SignalGuard::EndSignal(), 0) << strsignal(c.signal) << " came outside the wait";
    WaitWith(guard.WaitMask());
    EXPECT_EQ(SignalGuard::EndSignal(), c.end) << strsignal(c.signal);
    EXPECT_EQ(SignalGuard::StopAsked(), c.stop) << strsignal(c.signal);
    EXPECT_EQ(SignalGuard::Continued(), c.continued) << strsignal(c.signal);
  }
  EXPECT_EQ(gFoundHandlerRan, 0);
  guard.PutBack();
}

// The host gives the terminal back for a stop and takes it again itself: a
// continue that came before it looked needs no drawing of its own.
TEST_F(WithFoundHandlers, AStopForgetsAContinueThatCameAfterIt) {
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  raise(SIGTSTP);
  WaitWith(guard.WaitMask());
  raise(SIGCONT);
  WaitWith(guard.WaitMask());
  EXPECT_TRUE(SignalGuard::StopAsked());
  EXPECT_FALSE(SignalGuard::StopAsked());
  EXPECT_FALSE(SignalGuard::Continued());
  guard.PutBack();
}

TEST_F(WithFoundHandlers, PutBackRestoresTheFoundActionsAndMask) {
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  EXPECT_NE(ActionOf(SIGTERM).sa_handler, FoundHandler);
  raise(SIGTERM);  // blocked until the mask is put back, then one of ours
  guard.PutBack();
  EXPECT_EQ(SignalGuard::EndSignal(), SIGTERM);
  EXPECT_EQ(gFoundHandlerRan, 0);
  for (int s : kSignals) {
    EXPECT_EQ(ActionOf(s).sa_handler, FoundHandler) << strsignal(s);
    EXPECT_FALSE(Blocked(s)) << strsignal(s);
  }
  EXPECT_FALSE(Blocked(SIGWINCH));
  raise(SIGHUP);
  EXPECT_EQ(gFoundHandlerRan, 1);
}

// nohup, or a shell without job control.
TEST_F(WithFoundHandlers, ASignalIgnoredAtStartStaysIgnored) {
  signal(SIGHUP, SIG_IGN);
  signal(SIGTSTP, SIG_IGN);
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  EXPECT_EQ(ActionOf(SIGHUP).sa_handler, SIG_IGN);
  EXPECT_EQ(ActionOf(SIGTSTP).sa_handler, SIG_IGN);
  EXPECT_NE(ActionOf(SIGTERM).sa_handler, FoundHandler);
  raise(SIGHUP);
  guard.PutBack();
  EXPECT_EQ(ActionOf(SIGHUP).sa_handler, SIG_IGN);
  EXPECT_EQ(SignalGuard::EndSignal(), 0);
}

}  // namespace
}  // namespace platform
