#include "platform/terminal/signal_guard.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The only things the signal handlers touch: the flags the key wait, the
// pause and long work read, and what a crash restores.
volatile std::sig_atomic_t gEndSignal = 0;
volatile std::sig_atomic_t gStopAsked = 0;
volatile std::sig_atomic_t gContinued = 0;

constexpr std::size_t kMostCrashBytes = 1024;
char gCrashBytes[kMostCrashBytes];
volatile std::sig_atomic_t gCrashLength = 0;  // 0: nothing to restore
int gCrashTerminal = -1;
termios gCrashModes{};
volatile std::sig_atomic_t gCrashModesKnown = 0;
// A crash dies by the action the program found (the system's, or a
// sanitizer's that reports it).
struct sigaction gFoundCrashAction[NSIG];

void OnEnd(int signal) { gEndSignal = signal; }
void OnStop(int) { gStopAsked = 1; }
void OnContinue(int) { gContinued = 1; }

// Async-signal-safe throughout: write(2), tcsetattr, sigaction, raise.
void OnCrash(int signal) {
  const auto length = static_cast<std::size_t>(gCrashLength);
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = write(gCrashTerminal, gCrashBytes + done, length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      break;
    }
  }
  if (length > 0 && gCrashModesKnown) tcsetattr(gCrashTerminal, TCSANOW, &gCrashModes);
  sigaction(signal, &gFoundCrashAction[signal], nullptr);
  // Pending until the handler returns, then the found action takes it.
  raise(signal);
}

// The signals of a fault of the program itself.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

// An end signal (SIGTERM, SIGPIPE, SIGUSR1 ...) only sets a flag: the program
// ends through its normal path. A crash (SIGSEGV, SIGABRT ...) gives the
// terminal back from the handler, then dies of the same signal. A SIGCONT
// after a stop the program could not see coming (SIGSTOP) redraws the screen.
enum class Handling { End, Stop, Continue, Crash };

struct HandledSignal {
  int signal;
  Handling handling;
};

// Every signal whose default action ends the process, and the stop and the continue.
const std::vector<HandledSignal>& HandledSignals() {
  static const std::vector<HandledSignal> signals = [] {
    std::vector<HandledSignal> all;
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
                  SIGPROF, SIGXCPU}) {
      all.push_back({s, Handling::End});
    }
#ifdef SIGIO
    all.push_back({SIGIO, Handling::End});
#endif
#if defined(SIGPOLL) && (!defined(SIGIO) || SIGPOLL != SIGIO)
    all.push_back({SIGPOLL, Handling::End});
#endif
#ifdef SIGPWR
    all.push_back({SIGPWR, Handling::End});
#endif
#ifdef SIGSTKFLT
    all.push_back({SIGSTKFLT, Handling::End});
#endif
#ifdef SIGEMT
    all.push_back({SIGEMT, Handling::End});
#endif
#ifdef SIGLOST
    all.push_back({SIGLOST, Handling::End});
#endif
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) all.push_back({s, Handling::End});
#endif
    all.push_back({SIGTSTP, Handling::Stop});
    all.push_back({SIGCONT, Handling::Continue});
    for (int s : kFaultSignals) all.push_back({s, Handling::Crash});
    return all;
  }();
  return signals;
}

void (*HandlerOf(Handling handling))(int) {
  switch (handling) {
    case Handling::End: return OnEnd;
    case Handling::Stop: return OnStop;
    case Handling::Continue: return OnContinue;
    case Handling::Crash: return OnCrash;
  }
  return OnEnd;
}

}  // namespace

void BlockSignalsFromOutside(sigset_t& before) {
  sigset_t outside;
  sigfillset(&outside);
  for (int fault : kFaultSignals) sigdelset(&outside, fault);
  sigprocmask(SIG_BLOCK, &outside, &before);
}

void SignalGuard::FindActions() {
  BlockSignalsFromOutside(savedMask_);
  sigemptyset(&flagSignals_);
  for (const HandledSignal& h : HandledSignals()) {
    sigaction(h.signal, nullptr, &found_[h.signal]);
    handled_[h.signal] = found_[h.signal].sa_handler != SIG_IGN;
    if (h.handling == Handling::Crash) {
      gFoundCrashAction[h.signal] = found_[h.signal];
    } else if (handled_[h.signal]) {
      sigaddset(&flagSignals_, h.signal);
    }
  }
}

void SignalGuard::Install() {
  for (const HandledSignal& h : HandledSignals()) {
    if (!handled_[h.signal]) continue;
    struct sigaction action = {};
    action.sa_handler = HandlerOf(h.handling);
    if (h.handling == Handling::Crash) {
      // Nothing may interrupt the restore.
      sigfillset(&action.sa_mask);
    } else {
      sigemptyset(&action.sa_mask);
    }
    action.sa_flags = 0;  // no SA_RESTART: the wait must wake up
    sigaction(h.signal, &action, nullptr);
  }
  workMask_ = savedMask_;
  sigaddset(&workMask_, SIGWINCH);
  waitMask_ = savedMask_;
  sigdelset(&waitMask_, SIGWINCH);
  for (const HandledSignal& h : HandledSignals()) {
    if (h.handling == Handling::Crash) continue;
    sigdelset(&workMask_, h.signal);
    sigdelset(&waitMask_, h.signal);
  }
  installed_ = true;
  sigprocmask(SIG_SETMASK, &workMask_, nullptr);
}

void SignalGuard::PutBack() {
  installed_ = false;
  sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
  for (const HandledSignal& h : HandledSignals()) {
    if (handled_[h.signal]) sigaction(h.signal, &found_[h.signal], nullptr);
  }
}

void SignalGuard::Hold() {
  if (installed_) sigprocmask(SIG_BLOCK, &flagSignals_, nullptr);
}

void SignalGuard::LetThrough() {
  if (installed_) sigprocmask(SIG_SETMASK, &workMask_, nullptr);
}

void SignalGuard::ClearFlags() {
  gEndSignal = 0;
  ClearStopFlags();
}

void SignalGuard::ClearStopFlags() {
  gStopAsked = 0;
  gContinued = 0;
}

int SignalGuard::EndSignal() { return gEndSignal; }

bool SignalGuard::StopAsked() {
  if (gStopAsked == 0) return false;
  ClearStopFlags();
  return true;
}

bool SignalGuard::Continued() {
  if (gContinued == 0) return false;
  gContinued = 0;
  return true;
}

bool SignalGuard::AnyFlag() { return gEndSignal != 0 || gStopAsked != 0 || gContinued != 0; }

void SignalGuard::StopAsAsked() {
  struct sigaction stop = {}, before = {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &before);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &before, nullptr);
}

void SignalGuard::PrepareCrashRestore(int terminal, const std::string& bytes,
                                      const termios* modes) {
  gCrashLength = 0;
  gCrashTerminal = terminal;
  const std::size_t length = std::min(bytes.size(), kMostCrashBytes);
  std::memcpy(gCrashBytes, bytes.data(), length);
  gCrashModesKnown = modes != nullptr;
  if (modes != nullptr) gCrashModes = *modes;
  gCrashLength = static_cast<std::sig_atomic_t>(length);
}

void SignalGuard::ForgetCrashRestore() { gCrashLength = 0; }

}  // namespace platform
