// Placeholder until the DOS file services land.
#include <stdexcept>

#include "platform/dos_files.h"

namespace platform {

class SysCalls {};
// The static object is built at the first call and shared by later ones; callers get a reference
// to it and must not delete it.
SysCalls& RealSysCalls() {
  static SysCalls sys;
  return sys;
}
DosFile::DosFile(DosFile&&) noexcept {}
DosFile& DosFile::operator=(DosFile&&) noexcept { return *this; }
DosFile::~DosFile() = default;
// Being noreturn, it lets the functions below that declare a result end without a return
// statement. It throws std::logic_error, which is not an IoStop, so a handler for IoStop alone
// does not catch it.
[[noreturn]] static void NotYet() { throw std::logic_error("DOS file services not built yet"); }
std::string HostPath(const Text&) { NotYet(); }
// Only stores the mode, without checking it: an unknown value is not refused here.
void SetFileMode(Dos& dos, std::uint8_t mode) { dos.FileMode = mode; }
DosFile OpenRecordFile(Dos&, const Text&, std::uint32_t, Place) { NotYet(); }
void SeekRecord(DosFile&, std::uint32_t, Place) { NotYet(); }
void ReadRecord(DosFile&, std::span<std::uint8_t>, Place) { NotYet(); }
void WriteRecord(DosFile&, std::span<const std::uint8_t>, Place) { NotYet(); }
std::uint32_t RecordFileSize(DosFile&, Place) { NotYet(); }
void CloseFile(DosFile&, Place) { NotYet(); }
DosFile OpenTextRead(Dos&, const Text&, Place) { NotYet(); }
DosFile CreateText(Dos&, const Text&, Place) { NotYet(); }
DosFile OpenTextAppend(Dos&, const Text&, Place) { NotYet(); }
Text ReadTextLine(DosFile&, std::size_t, Place) { NotYet(); }
bool TextAtEnd(DosFile&, Place) { NotYet(); }
void WriteTextLine(DosFile&, const Text&, Place) { NotYet(); }
int EraseFile(Dos&, const Text&) { NotYet(); }
bool FindFirstEntry(Dos&, const Text&, std::uint8_t) { NotYet(); }

}  // namespace platform
