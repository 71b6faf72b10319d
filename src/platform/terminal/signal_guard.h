// The signals the terminal host handles while it has the terminal: every one
// whose default would end the program leaves the terminal as found, and
// SIGTSTP gives the terminal back until the program is continued.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string>

namespace platform {

// Blocks every signal but those of a fault of the program itself (SIGSEGV,
// SIGABRT ...), which must not be blocked: a fault while blocked kills
// without a word. `before` receives the mask as it was.
void BlockSignalsFromOutside(sigset_t& before);

class SignalGuard {
 public:
  // Notes each handled signal's action and the signal mask as the program
  // found them, before curses puts in its own handlers. A signal ignored then
  // (nohup; a shell without job control) stays ignored. Until Install, every
  // signal from outside is blocked, so none can meet curses' own handlers
  // (whose clean-up ends the program with its own exit code).
  void FindActions();

  // Our handlers in, on the mask as found. The handled signals are let
  // through (long work sees an end signal come) and SIGWINCH is blocked
  // except inside the wait for input, so that no system call of the program
  // is interrupted by it.
  void Install();
  // The signal mask and the actions as found: put back whenever the program
  // gives the terminal back, so that curses' handlers never take it again
  // behind the program's back. Signals that came meanwhile only set the flags.
  void PutBack();
  // Blocks the handled signals that set flags until LetThrough, so that none
  // can slip in between the last look at the flags and the wait.
  void Hold();
  void LetThrough();
  // The mask while waiting for input: every handled signal and SIGWINCH let through.
  const sigset_t& WaitMask() const { return waitMask_; }

  // The flags the handlers set, each for its signal since it was last cleared.
  static void ClearFlags();
  static void ClearStopFlags();  // SIGTSTP's and SIGCONT's only
  static int EndSignal();        // the end signal that came; 0: none
  static bool StopAsked();       // true once for a SIGTSTP, which clears SIGCONT's too
  static bool Continued();       // true once for a SIGCONT
  static bool AnyFlag();         // some flag is set, none cleared by looking

  // Stops the program as SIGTSTP asks, the found action aside meanwhile;
  // returns once the program is continued. For after PutBack.
  static void StopAsAsked();

  // What a crash writes to the terminal (a file descriptor of it that stays
  // one) and the modes it puts on it before the program dies: prepared in
  // advance, so that the handler needs nothing but write(2) and tcsetattr.
  static void PrepareCrashRestore(int terminal, const std::string& bytes, const termios* modes);
  // Nothing to restore: the terminal has been given back.
  static void ForgetCrashRestore();

 private:
  struct sigaction found_[NSIG] = {};
  bool handled_[NSIG] = {};
  bool installed_ = false;
  sigset_t savedMask_{};
  sigset_t flagSignals_{};  // the handled signals whose handlers set a flag
  sigset_t workMask_{};
  sigset_t waitMask_{};
};

}  // namespace platform
