// The end signals (interrupt, terminate, hang-up, quit) held back while a
// command writes several records, so that an import is in the file whole or
// not at all; one that arrived meanwhile takes effect when the hold ends. The
// writes it covers take about 10 ms per thousand records (0.6 s for 65,535).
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
