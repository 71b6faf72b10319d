// The signals the terminal host handles while it has the terminal: the end
// signals end the program through its normal path, SIGTSTP stops it with the
// terminal given back first, SIGCONT after a stop it could not see coming
// (SIGSTOP) has the screen drawn afresh.
#pragma once

#include <signal.h>

#include <cstddef>

namespace platform {

class SignalGuard {
 public:
  // Notes each handled signal's action as the program found it, before curses
  // puts in its own. A signal ignored then (nohup; a shell without job
  // control) stays ignored.
  void FindActions();

  // Our handlers in, and the handled signals and SIGWINCH blocked except
  // inside the wait for input (WaitMask), so none can slip in between the
  // last look at the flags and the wait, and no other system call of the
  // program is ever interrupted by them.
  void Install();
  // The signal mask and the actions as found: put back whenever the program
  // gives the terminal back, so that curses' handlers never take it again
  // behind the program's back. Signals that came meanwhile only set the flags.
  void PutBack();
  // The mask while waiting for input: every handled signal and SIGWINCH let through.
  const sigset_t& WaitMask() const { return waitMask_; }

  // The flags the handlers set, each for its signal since it was last cleared.
  static void ClearFlags();
  static void ClearStopFlags();  // SIGTSTP's and SIGCONT's only
  static int EndSignal();        // SIGTERM, SIGHUP, SIGINT or SIGQUIT; 0: none
  static bool StopAsked();       // true once for a SIGTSTP, which clears SIGCONT's too
  static bool Continued();       // true once for a SIGCONT

  // Stops the program as SIGTSTP asks, the found action aside meanwhile;
  // returns once the program is continued. For after PutBack.
  static void StopAsAsked();

 private:
  static constexpr std::size_t kHandled = 6;
  struct sigaction found_[kHandled] = {};
  bool handled_[kHandled] = {};
  sigset_t savedMask_{};
  sigset_t waitMask_{};
};

}  // namespace platform
