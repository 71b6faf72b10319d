// The system's errors as DOS error numbers and plain words, and the stop that
// reports them.
#pragma once

#include <string>

#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform {

class SysCalls;

// A file grown past the size limit must fail its write (error 101), not kill
// the program with SIGXFSZ: main calls this once at start.
void IgnoreFileSizeSignal();

// The plain words of error 5 when another program holds the file locked; a
// caller that says this in its own words tells it from the other refusals by them.
inline constexpr const char* kInUseReason = "it is in use by another program";
// Whether the stop is a refusal because another program holds the file.
bool IsInUseStop(const IoStop& stop);

namespace dosimpl {

// What the program was doing when the system refused: the same errno means a
// different DOS error on a read than on a write.
enum class Doing { Open, Read, Write, Close };

// The plain words of a refusal that is the program's own.
inline constexpr const char* kNotRegular = "it is not a regular file (a pipe or a device)";

int DosError(int err, Doing doing);
// The system's reason in plain words, better than strerror where we can.
std::string Reason(int err);

// The directory part of a host path ("." for a bare name), for telling a
// missing file (2) from a missing directory (3).
std::string HostParent(const std::string& hostPath);
// After ENOENT: 2 when the directory is there, 3 when it is not.
int MissingError(SysCalls& sys, const std::string& hostPath);
// The reason for a missing file or directory (the code from MissingError).
const char* MissingReason(int code);

[[noreturn]] void Stop(int code, Place place, std::string operation, const Text& name,
                       std::string reason);
[[noreturn]] void StopErrno(int err, Doing doing, Place place, std::string operation,
                            const Text& name);

}  // namespace dosimpl
}  // namespace platform
