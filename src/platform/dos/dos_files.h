// DOS file services on POSIX: DOS names (backslashes, any case) mapped to host
// paths, open modes with sharing as fcntl locks, record and text files, and
// the DOS error numbers. Every operation that can fail throws IoStop; only
// EraseFile and FindFirstEntry report through their results.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform {

class SysCalls;
class LookUpMemory;

// The plain system, and the memory of look-ups that the whole run shares.
SysCalls& RealSysCalls();
LookUpMemory& RealLookUpMemory();

struct Dos {
  // DOS open mode for record files: 18 is read/write access, deny both.
  std::uint8_t FileMode = 2;
  // The seam to the operating system; a test puts a system of its own here
  // (and NoLookUpMemory beside it) to inject faults.
  SysCalls* sys = &RealSysCalls();
  LookUpMemory* memory = &RealLookUpMemory();
};

// What an open file is for; an operation of the wrong kind is a stop
// (103 not open, 104 not open for input, 105 not open for output).
enum class FileUse : std::uint8_t { Closed, Records, TextInput, TextOutput };

// An open file. Closing it is the caller's job (CloseFile); if it is still
// open when destroyed (a stop unwound past it), it is closed silently.
class DosFile {
 public:
  DosFile() = default;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  ~DosFile();

  Dos* dos = nullptr;
  int fd = -1;
  Text name;             // the DOS name, for reports
  std::string hostPath;  // where it is on this machine
  std::uint32_t recordSize = 0;
  FileUse use = FileUse::Closed;
  std::uint64_t position = 0;  // of a record file, in bytes
  // A record file's size as seen once it was locked, until the first write
  // through it; -1 when not known.
  std::int64_t sizeSinceOpen = -1;
  // Text files read through a buffer.
  std::string buffer;
  std::size_t bufferPos = 0;
  bool eof = false;
};

// Host path of a DOS name: cut to 79 characters, "\" and "/" both separate,
// each component found case-insensitively when the exact spelling is absent.
// A drive prefix ("C:") is dropped: there is one file system, so "C:\DOORS\"
// is /DOORS/ (found as /doors/ if that is how it is spelled) and "C:X" is X.
std::string HostPath(const Text& dosName);  // through the real system and memory
std::string HostPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName);

// A file grown past the size limit must fail its write (error 101), not kill
// the program with SIGXFSZ: main calls this once at start.
void IgnoreFileSizeSignal();

void SetFileMode(Dos& dos, std::uint8_t mode);
// Opens an existing file of fixed-size records with dos.FileMode.
DosFile OpenRecordFile(Dos& dos, const Text& name, std::uint32_t recordSize, Place place);
void SeekRecord(DosFile& file, std::uint32_t record, Place place);
void ReadRecord(DosFile& file, std::span<std::uint8_t> record, Place place);
void WriteRecord(DosFile& file, std::span<const std::uint8_t> record, Place place);
// The file's length in whole records.
std::uint32_t RecordFileSize(DosFile& file, Place place);
void CloseFile(DosFile& file, Place place);

DosFile OpenTextRead(Dos& dos, const Text& name, Place place);
DosFile CreateText(Dos& dos, const Text& name, Place place);      // creates or empties
DosFile OpenTextAppend(Dos& dos, const Text& name, Place place);  // existing file, at its end
// Up to CR, LF or Ctrl-Z, at most max characters; the rest of the line and its
// end are skipped; at the end of the file an empty text.
Text ReadTextLine(DosFile& file, std::size_t max, Place place);
bool TextAtEnd(DosFile& file, Place place);
void WriteTextLine(DosFile& file, const Text& line, Place place);  // line, CR LF

// Removes a file (never a directory). Returns 0 or the DOS error number; the
// error is taken here and never stops the program.
int EraseFile(Dos& dos, const Text& name);
// DOS FindFirst: true when an entry matches (files and, with attribute 63,
// directories; "*" and "?" wildcards; any case). False on every failure.
bool FindFirstEntry(Dos& dos, const Text& name, std::uint8_t attributes);

}  // namespace platform
