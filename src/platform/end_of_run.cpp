/*
 * Keeps one closing line per source, found by linear search: a repeated source has its text
 * replaced in its old position, a new one goes last.
 */
#include "platform/end_of_run.h"

namespace platform {

void SayAtEndOfRun(EndOfRunLines& end, std::string_view source, std::string line) {
  for (auto& [from, said] : end.lines) {
    if (from == source) {
      said = std::move(line);
      return;
    }
  }
  end.lines.emplace_back(std::string(source), std::move(line));
}

void PrintEndOfRunLines(const EndOfRunLines& end, std::FILE* err) {
  for (const auto& [from, said] : end.lines) {
    std::fputs((said + "\n").c_str(), err);
  }
  std::fflush(err);
}

}  // namespace platform
