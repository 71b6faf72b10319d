// The Host on a real terminal, through ncursesw: the console shown at the
// top-left of the screen, keys read as a PC keyboard gives them. The terminal
// is always left as it was found.
#pragma once

#include <exception>
#include <memory>

#include "platform/console/host.h"

namespace platform {

// Thrown from a key wait, a pause or long work after an end signal (SIGTERM,
// SIGHUP, SIGINT, SIGQUIT and the other ones that come from outside), so the
// program ends through its normal path; main exits with 128 + the signal.
class TerminalSignal : public std::exception {
 public:
  explicit TerminalSignal(int signal) : signal_(signal) {}
  int signal() const { return signal_; }
  const char* what() const noexcept override { return "ended by a signal"; }

 private:
  int signal_;
};

class TerminalHost : public Host {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error when the terminal cannot be used.
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  DosKey WaitKey(const Console& console) override;
  void Pause(const Console& console, int ms) override;
  void DropTypeAhead() override;
  void RestoreScreen() override;
  void EndKeepingScreen(const Console& console) override;

  // For a step of long work (the DOS files' hook): an end signal that came
  // ends the run (TerminalSignal), a stop asked for is made as it would be
  // in a wait. Nothing while the terminal is given back.
  void HonourSignals();

  // Leaves full-screen mode and puts the terminal back as it was found: the
  // normal screen, the cursor, the terminal modes, the signal handling.
  // Safe to call again; a later wait takes the screen over once more.
  void Restore();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
