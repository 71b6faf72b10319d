// Google Benchmark timings of the routines every key runs, on the headless
// console: drawing the record screen, rendering a long coded text, and one
// step of the command loop. Search at scale is timed here too.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct HotTiming {
  std::string name;
  double us = 0;  // median per call
  std::string error;
};

// directory: a sample directory of one full record.
std::vector<HotTiming> RunHotRoutines(const std::string& directory, int repetitions);

struct SearchTiming {
  int records = 0;
  double ms = 0;  // median of the runs, the whole search
  double usPerRecord = 0;
  bool scannedAll = false;  // it ended with the "no match" message
  std::string error;
};

// Searches of `records` players for a name none has; base: a work directory.
SearchTiming TimeSearch(const std::string& base, int records, int runs);

}  // namespace bench
