// How a command ends when it cannot do what it was asked: lines for standard
// error and the exit status. Nothing is written to the database after one.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/io_stop.h"

namespace cli {

inline constexpr int kExitSuccess = 0;
// A refused value, a missing or locked file, bad JSON, a record out of range.
inline constexpr int kExitError = 1;
// An unknown option, a command with wrong arguments.
inline constexpr int kExitUsage = 2;

class CommandError : public std::exception {
 public:
  CommandError(std::vector<std::string> lines, int status = kExitError)
      : lines_(std::move(lines)), status_(status) {}
  explicit CommandError(std::string line, int status = kExitError)
      : CommandError(std::vector<std::string>{std::move(line)}, status) {}
  const std::vector<std::string>& lines() const { return lines_; }
  int status() const { return status_; }
  const char* what() const noexcept override {
    return lines_.empty() ? "" : lines_.front().c_str();
  }

 private:
  std::vector<std::string> lines_;
  int status_;
};

// The one line a failed file operation gets: a database held by the module in
// plain words of its own, everything else as the I/O stop words it.
std::string StopLine(const platform::IoStop& stop);

}  // namespace cli
