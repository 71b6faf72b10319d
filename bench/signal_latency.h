// How soon an end signal ends long work: the editor searching a database of
// a million records for a name no record holds, SIGTERM sent in the middle
// of the scan, timed to the last byte of the terminal given back.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct SignalLatency {
  std::vector<double> ms;      // from the signal to the last byte, per run
  bool exitedBySignal = true;  // every run ended with status 128 + SIGTERM
  int otherStatus = 0;         // the status of a run that did not, if any
  std::string error;
};

// runs searches in a sample directory under base, each with its own editor.
SignalLatency MeasureEndSignalDuringSearch(const std::string& binary, const std::string& base,
                                           int runs);

}  // namespace bench
