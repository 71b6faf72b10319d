// The end signals (interrupt, terminate, hang-up, quit) held back while a
// command writes several records, so that an import is in the file whole or
// not at all; one that arrived meanwhile takes effect when the hold ends. The
// writes it covers are a few hundred microseconds per thousand records.
#pragma once

#include <signal.h>

namespace cli {

class HeldEndSignals {
 public:
  HeldEndSignals();
  ~HeldEndSignals();
  HeldEndSignals(const HeldEndSignals&) = delete;
  HeldEndSignals& operator=(const HeldEndSignals&) = delete;

 private:
  sigset_t before_;
};

}  // namespace cli
