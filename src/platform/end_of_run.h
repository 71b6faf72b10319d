// What a run leaves to say once the terminal is restored, whichever way it
// ends (a normal end, an I/O stop, a signal, a failure): one line per source,
// on standard error, after the program's own last words.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct EndOfRunLines {
  std::vector<std::pair<std::string, std::string>> lines;  // source, line; in the order first said
};

// Sets what source says at the end, in place of what it said before: a count
// that grows during the run is said once, as it stands at the end.
void SayAtEndOfRun(EndOfRunLines& end, std::string_view source, std::string line);
void PrintEndOfRunLines(const EndOfRunLines& end, std::FILE* err);

}  // namespace platform
