#include "platform/terminal/signal_guard.h"

#include <csignal>
#include <iterator>

namespace platform {

namespace {

// The only things the signal handlers touch, read by the key wait and the pause.
volatile std::sig_atomic_t gEndSignal = 0;
volatile std::sig_atomic_t gStopAsked = 0;
volatile std::sig_atomic_t gContinued = 0;

void OnEnd(int signal) { gEndSignal = signal; }
void OnStop(int) { gStopAsked = 1; }
void OnContinue(int) { gContinued = 1; }

struct HandledSignal {
  int signal;
  void (*handler)(int);
};
// The end signals, then the stop and the continue.
constexpr HandledSignal kHandledSignals[] = {
    {SIGTERM, OnEnd}, {SIGHUP, OnEnd},   {SIGINT, OnEnd},
    {SIGQUIT, OnEnd}, {SIGTSTP, OnStop}, {SIGCONT, OnContinue},
};

}  // namespace

void SignalGuard::FindActions() {
  static_assert(std::size(kHandledSignals) == kHandled);
  for (std::size_t i = 0; i < kHandled; ++i) {
    sigaction(kHandledSignals[i].signal, nullptr, &found_[i]);
    handled_[i] = found_[i].sa_handler != SIG_IGN;
  }
}

void SignalGuard::Install() {
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGWINCH);
  for (std::size_t i = 0; i < kHandled; ++i) {
    if (!handled_[i]) continue;
    struct sigaction action = {};
    action.sa_handler = kHandledSignals[i].handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait must wake up
    sigaction(kHandledSignals[i].signal, &action, nullptr);
    sigaddset(&block, kHandledSignals[i].signal);
  }
  sigprocmask(SIG_BLOCK, &block, &savedMask_);
  waitMask_ = savedMask_;
  for (const HandledSignal& handled : kHandledSignals) sigdelset(&waitMask_, handled.signal);
  sigdelset(&waitMask_, SIGWINCH);
}

void SignalGuard::PutBack() {
  sigprocmask(SIG_SETMASK, &savedMask_, nullptr);
  for (std::size_t i = 0; i < kHandled; ++i) {
    if (handled_[i]) sigaction(kHandledSignals[i].signal, &found_[i], nullptr);
  }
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

void SignalGuard::StopAsAsked() {
  struct sigaction stop = {}, before = {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &before);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &before, nullptr);
}

}  // namespace platform
