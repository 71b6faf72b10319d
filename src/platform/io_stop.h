// The run-time I/O check. A failed file operation stops the program at once:
// the terminal is restored, "Runtime error NNN at XXXX:XXXX." goes to standard
// output, a plain-words line to standard error, and the exit code is NNN.
// In code the stop is this exception; only main catches it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "platform/text.h"

namespace platform {

// Where a stop happened: fixed per call site, so a report from the field says
// which operation failed. Shown as "SSSS:OOOO".
struct Place {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
};

// DOS error numbers the program reports.
namespace doserr {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidAccess = 12;      // an open mode DOS does not know
inline constexpr int ReadPastEnd = 100;       // short read
inline constexpr int DiskWrite = 101;         // short write, disk full, write fault
inline constexpr int FileNotOpen = 103;       // used after its close
inline constexpr int NotOpenForInput = 104;   // a text file read that was opened for writing
inline constexpr int NotOpenForOutput = 105;  // and the other way round
inline constexpr int ReadFault = 161;         // critical error 11, read fault
}  // namespace doserr

class IoStop : public std::exception {
 public:
  IoStop(int code, Place place, std::string operation, Text fileName, std::string reason)
      : code_(code),
        place_(place),
        operation_(std::move(operation)),
        fileName_(std::move(fileName)),
        reason_(std::move(reason)) {}
  int code() const { return code_; }
  Place place() const { return place_; }
  const std::string& operation() const { return operation_; }
  const Text& fileName() const { return fileName_; }
  const std::string& reason() const { return reason_; }
  // Replaces the plain-words reason (a caller that knows better, e.g. an empty database).
  void SetReason(std::string reason) { reason_ = std::move(reason); }
  const char* what() const noexcept override { return reason_.c_str(); }

 private:
  int code_;
  Place place_;
  std::string operation_;
  Text fileName_;
  std::string reason_;
};

// "Runtime error 005 at 0002:0031." (no line end).
std::string RuntimeErrorLine(const IoStop& stop);
// "plyedit: cannot open KESHPLAY.DAT: it is read-only (error 5)". The file
// name goes through Printable: a name read from a file cannot send control
// sequences to the operator's terminal.
std::string PlainWordsLine(const IoStop& stop);
// The end of the program after a stop, once the terminal is restored: the
// runtime error line and CR LF on out, the plain-words line on err. Returns
// the exit code (the error number).
int ReportIoStop(const IoStop& stop, std::FILE* out, std::FILE* err);

}  // namespace platform
