// The command line of the built program timed through a pipe: `list` of a
// database of 65,535 players, from the start of the process to its end, with
// standard output read to the last byte as a script would read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct CommandTiming {
  std::string format;  // list's --format
  int records = 0;
  double ms = 0;  // median of the runs
  double worstMs = 0;
  std::uint64_t bytes = 0;  // of the output
  std::string error;
};

// `plyedit --data DIR list --format F` for each format, runs times each.
std::vector<CommandTiming> TimeListCommand(const std::string& binary, const std::string& base,
                                           int records, int runs);

}  // namespace bench
