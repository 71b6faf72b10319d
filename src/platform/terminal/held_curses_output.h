// Curses' output held back from the terminal: what curses writes while the
// program steps it through a take-over or a leave goes into a file of its
// own, for the program to pass on less what it does without.
#pragma once

#include <signal.h>

#include <string>

namespace platform {

// While one lives, standard output is a file without a name. Writes to it
// never block, however much curses writes (a clear of a large window on a
// terminal without bce is a blank for every cell). The signals that come
// from outside are blocked while one lives (a short and bounded while), so
// none can find standard output put aside.
class HeldCursesOutput {
 public:
  HeldCursesOutput();
  ~HeldCursesOutput();
  HeldCursesOutput(const HeldCursesOutput&) = delete;
  HeldCursesOutput& operator=(const HeldCursesOutput&) = delete;

  // False when standard output could not be put aside.
  bool Holding() const { return holding_; }
  // The terminal back on standard output; what was written meanwhile.
  std::string Release();

 private:
  int sink_ = -1;      // the file without a name
  int terminal_ = -1;  // standard output as it was
  bool holding_ = false;
  sigset_t mask_{};  // the signal mask before
  bool blocked_ = false;
};

// Runs `step` with curses' output held back and gives what it wrote; curses
// keeps its output until a refresh, which the steps end with. False, without
// running the step, when standard output cannot be put aside.
bool CursesOutputOf(void (*step)(), std::string& out);

}  // namespace platform
