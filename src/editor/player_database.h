// KESHPLAY.DAT, opened exclusively (mode 18) and closed again around the work
// that needs it: one access of the screen, or one whole command.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/editor_state.h"
#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"

namespace editor {

// The places of one kind of access, so a run-time error report names it.
struct DatabasePlaces {
  platform::Place open, seek, io, close;
};

// The database while it is held open; dropped by a stop, it is closed silently.
struct OpenDatabase {
  platform::DosFile file;
};

// What a command changes in one record: the bytes it held when last read (by
// a command under the same open), and the bytes it is to hold. `command` names
// what made the change ("set", "reset", "delete", "import", "undo", and the
// screen's "screen-edit", "screen-reset", "screen-delete"); an undo names the
// journal entry it puts back.
struct RecordChange {
  std::uint32_t index = 0;
  RecordBytes before{};
  RecordBytes after{};
  std::string_view command;
  std::string undoes;
};

// The stops of a record write that finds the record not as it was read.
// A record beyond the file's current end (the module shrank the file): the
// short read's number, as reading it would give.
inline constexpr int kRecordGone = platform::doserr::ReadPastEnd;
// The record's bytes differ from the ones last read: DOS's sharing violation.
inline constexpr int kRecordChangedElsewhere = 32;

// Upper-cased DataPath followed by "KESHPLAY.DAT", rebuilt at every access:
// the database as the screen shows it.
Text DatabasePath(const Editor& editor);
// The database as the file services are given it: DataPath in the spelling
// PLYEDIT.CFG wrote it, so a directory spelled that way on disk wins over an
// upper-case twin (the look-up still finds any other case); DatabasePath when
// DataPath did not come from that line.
Text DatabaseName(const Editor& editor);

// The open-once form: a command holds one open for its whole work, so the
// module never sees half of it. The open has the database's sharing mode whatever mode
// the run had set before.
OpenDatabase OpenDatabaseFile(platform::Dos& dos, const Text& path, platform::Place place);
// Whole records in the file; bytes behind the last whole record are not counted.
std::uint32_t DatabaseRecordCount(OpenDatabase& db, platform::Place place);
RecordBytes ReadDatabaseRecord(OpenDatabase& db, std::uint32_t index, const DatabasePlaces& at);
void WriteDatabaseRecord(OpenDatabase& db, std::uint32_t index, const RecordBytes& bytes,
                         const DatabasePlaces& at);
// The one write of every record change, the screen's and the commands': the
// record is read again under this open; beyond the file's end (kRecordGone)
// or not holding change.before (kRecordChangedElsewhere) it stops with
// nothing written; otherwise the change is journaled, then written. Returns
// the id of the journal entry, empty when none was appended.
std::string WriteRecordChange(OpenDatabase& db, Journal& journal, const RecordChange& change,
                              const DatabasePlaces& at);
void CloseDatabase(OpenDatabase& db, platform::Place place);

// The screen's accesses, each under an open of its own that reads, writes or
// counts once: nothing is held open between keys, and the count is never cached.
void ReadCurrentRecord(Editor& editor);
// Writes EditRecord through WriteRecordChange; command names the screen's
// command ("screen-edit", "screen-reset", "screen-delete").
void WriteCurrentRecord(Editor& editor, std::string_view command);
void ReadSearchRecord(Editor& editor, std::uint32_t index);
// ReadSearchRecord, and the count the file had under the same open: what
// RecordCount would answer right after it, in half the opens.
std::uint32_t ReadSearchRecordCounting(Editor& editor, std::uint32_t index);
// Whole records in the file; 1 when the file does not exist.
std::uint32_t RecordCount(Editor& editor);

}  // namespace editor
