// Files of fixed-size records, opened with the DOS open mode: its access and,
// for sharing, a lock on the whole file taken without waiting.
#pragma once

#include <cstdint>
#include <span>

#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform {

void SetFileMode(Dos& dos, std::uint8_t mode);
// Opens an existing file of fixed-size records with dos.FileMode.
DosFile OpenRecordFile(Dos& dos, const Text& name, std::uint32_t recordSize, Place place);
void SeekRecord(DosFile& file, std::uint32_t record, Place place);
void ReadRecord(DosFile& file, std::span<std::uint8_t> record, Place place);
void WriteRecord(DosFile& file, std::span<const std::uint8_t> record, Place place);
// The file's length in whole records.
std::uint32_t RecordFileSize(DosFile& file, Place place);

}  // namespace platform
