// The signals the host handles: each sets its own flag, and comes during the
// program's work as soon as it is sent, but never between the host's look at
// the flags and its wait; a signal ignored at start stays ignored; giving the
// terminal back puts back the actions and the mask as found; a crash writes
// the bytes prepared for it and dies of its own signal.
#include "platform/terminal/signal_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <string>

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

// The handled signals that set flags, with a handler of the test's own, as
// the program might find them.
class WithFoundHandlers : public ::testing::Test {
 protected:
  static constexpr int kSignals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,
                                     SIGALRM, SIGUSR1, SIGUSR2, SIGTSTP, SIGCONT};
  void SetUp() override {
    sigprocmask(SIG_SETMASK, nullptr, &mask_);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction found = {};
      found.sa_handler = FoundHandler;
      sigemptyset(&found.sa_mask);
      sigaction(kSignals[i], &found, &before_[i]);
    }
    sigaction(SIGRTMIN, nullptr, &rtBefore_);
    SignalGuard::ClearFlags();
    gFoundHandlerRan = 0;
  }
  void TearDown() override {
    sigprocmask(SIG_SETMASK, &mask_, nullptr);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      sigaction(kSignals[i], &before_[i], nullptr);
    }
    sigaction(SIGRTMIN, &rtBefore_, nullptr);
  }
  sigset_t mask_{};
  struct sigaction before_[std::size(kSignals)] = {};
  struct sigaction rtBefore_ = {};
};

TEST_F(WithFoundHandlers, EachSignalSetsItsFlagAsItComes) {
  struct Case {
    int signal;
    int end;  // the end signal it gives, or 0
    bool stop;
    bool continued;
  };
  const Case cases[] = {
      {SIGTERM, SIGTERM, false, false}, {SIGHUP, SIGHUP, false, false},
      {SIGINT, SIGINT, false, false},   {SIGQUIT, SIGQUIT, false, false},
      {SIGPIPE, SIGPIPE, false, false}, {SIGALRM, SIGALRM, false, false},
      {SIGUSR1, SIGUSR1, false, false}, {SIGUSR2, SIGUSR2, false, false},
      {SIGTSTP, 0, true, false},        {SIGCONT, 0, false, true},
  };
  // Blocked already when the program started: let through all the same.
  sigset_t found;
  sigemptyset(&found);
  sigaddset(&found, SIGWINCH);
  sigaddset(&found, SIGQUIT);
  sigprocmask(SIG_BLOCK, &found, nullptr);
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  EXPECT_TRUE(Blocked(SIGWINCH)) << "SIGWINCH comes only in the wait";
  EXPECT_FALSE(sigismember(&guard.WaitMask(), SIGWINCH));
  for (const Case& c : cases) {
    SignalGuard::ClearFlags();
    EXPECT_FALSE(SignalGuard::AnyFlag());
    EXPECT_FALSE(Blocked(c.signal)) << strsignal(c.signal) << " blocked during work";
    raise(c.signal);
    EXPECT_TRUE(SignalGuard::AnyFlag()) << strsignal(c.signal);
    EXPECT_EQ(SignalGuard::EndSignal(), c.end) << strsignal(c.signal);
    EXPECT_EQ(SignalGuard::StopAsked(), c.stop) << strsignal(c.signal);
    EXPECT_EQ(SignalGuard::Continued(), c.continued) << strsignal(c.signal);
  }
  SignalGuard::ClearFlags();
  raise(SIGRTMIN + 1);
  EXPECT_EQ(SignalGuard::EndSignal(), SIGRTMIN + 1) << "a real-time signal ends the program too";
  EXPECT_EQ(gFoundHandlerRan, 0);
  guard.PutBack();
}

// Between the look at the found actions and our handlers going in, curses
// has put in its own: a signal that comes then waits for ours.
TEST_F(WithFoundHandlers, ASignalBeforeInstallWaitsForOurHandler) {
  SignalGuard guard;
  guard.FindActions();
  raise(SIGTERM);
  raise(SIGUSR1);
  EXPECT_EQ(gFoundHandlerRan, 0) << "a found handler took a signal meant for ours";
  EXPECT_FALSE(SignalGuard::AnyFlag());
  guard.Install();
  EXPECT_NE(SignalGuard::EndSignal(), 0);
  EXPECT_EQ(gFoundHandlerRan, 0);
  EXPECT_FALSE(Blocked(SIGTERM));
  guard.PutBack();
}

// Held, a signal waits for the wait: it cannot come between the last look at
// the flags and the start of the wait, which would then sleep through it.
TEST_F(WithFoundHandlers, AHeldSignalComesInTheWait) {
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  for (int s : {SIGTERM, SIGUSR1, SIGTSTP}) {
    SignalGuard::ClearFlags();
    guard.Hold();
    EXPECT_TRUE(Blocked(s)) << strsignal(s);
    EXPECT_FALSE(Blocked(SIGSEGV)) << "a fault is never held";
    raise(s);
    EXPECT_EQ(SignalGuard::EndSignal(), 0) << strsignal(s) << " came outside the wait";
    EXPECT_FALSE(SignalGuard::StopAsked()) << strsignal(s) << " came outside the wait";
    WaitWith(guard.WaitMask());
    EXPECT_TRUE(SignalGuard::EndSignal() == s || SignalGuard::StopAsked()) << strsignal(s);
    guard.LetThrough();
    EXPECT_FALSE(Blocked(s)) << strsignal(s);
  }
  guard.PutBack();
}

// The host gives the terminal back for a stop and takes it again itself: a
// continue that came before it looked needs no drawing of its own.
TEST_F(WithFoundHandlers, AStopForgetsAContinueThatCameAfterIt) {
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  raise(SIGTSTP);
  raise(SIGCONT);
  EXPECT_TRUE(SignalGuard::StopAsked());
  EXPECT_FALSE(SignalGuard::StopAsked());
  EXPECT_FALSE(SignalGuard::Continued());
  guard.PutBack();
}

TEST_F(WithFoundHandlers, PutBackRestoresTheFoundActionsAndMask) {
  // A fault's action as found: the system's, or a sanitizer's.
  const auto faultFound = ActionOf(SIGSEGV).sa_handler;
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  EXPECT_NE(ActionOf(SIGTERM).sa_handler, FoundHandler);
  EXPECT_NE(ActionOf(SIGSEGV).sa_handler, faultFound);
  guard.Hold();
  raise(SIGTERM);  // held until the mask is put back, then one of ours
  guard.PutBack();
  EXPECT_EQ(SignalGuard::EndSignal(), SIGTERM);
  EXPECT_EQ(gFoundHandlerRan, 0);
  for (int s : kSignals) {
    EXPECT_EQ(ActionOf(s).sa_handler, FoundHandler) << strsignal(s);
    EXPECT_FALSE(Blocked(s)) << strsignal(s);
  }
  EXPECT_EQ(ActionOf(SIGSEGV).sa_handler, faultFound);
  EXPECT_FALSE(Blocked(SIGWINCH));
  raise(SIGHUP);
  EXPECT_EQ(gFoundHandlerRan, 1);
}

// nohup, or a shell without job control, or a parent that ignores SIGUSR1.
TEST_F(WithFoundHandlers, ASignalIgnoredAtStartStaysIgnored) {
  signal(SIGHUP, SIG_IGN);
  signal(SIGTSTP, SIG_IGN);
  signal(SIGUSR1, SIG_IGN);
  SignalGuard guard;
  guard.FindActions();
  guard.Install();
  for (int s : {SIGHUP, SIGTSTP, SIGUSR1}) EXPECT_EQ(ActionOf(s).sa_handler, SIG_IGN) << s;
  EXPECT_NE(ActionOf(SIGTERM).sa_handler, FoundHandler);
  raise(SIGHUP);
  raise(SIGUSR1);
  guard.PutBack();
  EXPECT_EQ(ActionOf(SIGHUP).sa_handler, SIG_IGN);
  EXPECT_EQ(SignalGuard::EndSignal(), 0);
}

// A death by a fault leaves no core file behind the test.
void NoCoreFile() {
  rlimit none = {0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// In a child: the guard installed, a crash prepared to write to a pipe, then
// the fault. What the parent reads, and how the child ended.
struct CrashSeen {
  std::string written;
  int status = 0;
};
CrashSeen Crash(int fault, bool prepared, void (*found)(int) = nullptr) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    NoCoreFile();
    // The system's own action unless the case brings one (a sanitizer's would
    // report the fault its own way).
    signal(fault, found != nullptr ? found : SIG_DFL);
    SignalGuard guard;
    guard.FindActions();
    guard.Install();
    if (prepared) SignalGuard::PrepareCrashRestore(pipeEnds[1], "<restored>", nullptr);
    guard.Hold();  // a fault comes all the same
    raise(fault);
    _exit(99);
  }
  close(pipeEnds[1]);
  CrashSeen seen;
  char buffer[64];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    seen.written.append(buffer, n);
  close(pipeEnds[0]);
  waitpid(child, &seen.status, 0);
  return seen;
}

void FoundExits(int) { _exit(7); }

TEST(SignalGuardCrash, TheTerminalIsGivenBackThenTheProgramDiesOfItsSignal) {
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
    const CrashSeen seen = Crash(fault, true);
    EXPECT_EQ(seen.written, "<restored>") << strsignal(fault);
    ASSERT_TRUE(WIFSIGNALED(seen.status)) << strsignal(fault) << ": status " << seen.status;
    EXPECT_EQ(WTERMSIG(seen.status), fault) << strsignal(fault);
  }
}

TEST(SignalGuardCrash, NothingIsWrittenOnceTheTerminalIsGivenBack) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    NoCoreFile();
    signal(SIGSEGV, SIG_DFL);
    SignalGuard guard;
    guard.FindActions();
    guard.Install();
    SignalGuard::PrepareCrashRestore(pipeEnds[1], "<restored>", nullptr);
    SignalGuard::ForgetCrashRestore();
    raise(SIGSEGV);
    _exit(99);
  }
  close(pipeEnds[1]);
  char buffer[16];
  EXPECT_EQ(read(pipeEnds[0], buffer, sizeof buffer), 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status;
}

// The action found for a fault (a sanitizer's report, say) is the one that
// ends the program.
TEST(SignalGuardCrash, TheFoundActionTakesTheFault) {
  const CrashSeen seen = Crash(SIGABRT, true, FoundExits);
  EXPECT_EQ(seen.written, "<restored>");
  ASSERT_TRUE(WIFEXITED(seen.status)) << seen.status;
  EXPECT_EQ(WEXITSTATUS(seen.status), 7);
}

TEST(SignalGuardCrash, TheSignalsFromOutsideAreBlockedButNoFault) {
  sigset_t before, now;
  BlockSignalsFromOutside(before);
  sigprocmask(SIG_SETMASK, nullptr, &now);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  for (int s : {SIGTERM, SIGINT, SIGUSR1, SIGPIPE, SIGTSTP, SIGWINCH}) {
    EXPECT_TRUE(sigismember(&now, s)) << strsignal(s);
  }
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
    EXPECT_FALSE(sigismember(&now, s)) << strsignal(s);
  }
}

}  // namespace
}  // namespace platform
