/*
 * The constructor saves the caller's signal mask and the destructor restores it whole, so holds
 * can nest.
 */
#include "cli/held_signals.h"

#include <initializer_list>

namespace cli {

HeldEndSignals::HeldEndSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, &before_);
}

HeldEndSignals::~HeldEndSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace cli
