#include "editor/player_database.h"

#include <span>
#include <string>

#include "platform/dos/dos_files.h"
#include "platform/end_of_run.h"
#include "textout/file_helpers.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

using platform::Place;

// Open mode 18: read/write access, deny both. While the editor holds the file
// the module cannot open it, and the other way round.
constexpr std::uint8_t kExclusiveReadWrite = 18;

// One place per call site, so a run-time error report names the operation.
constexpr DatabasePlaces kReadCurrent{
    {0x0001, 0x0110}, {0x0001, 0x0124}, {0x0001, 0x0138}, {0x0001, 0x014C}};
constexpr DatabasePlaces kWriteCurrent{
    {0x0001, 0x0190}, {0x0001, 0x01A4}, {0x0001, 0x01B8}, {0x0001, 0x01CC}};
constexpr DatabasePlaces kReadSearch{
    {0x0001, 0x0210}, {0x0001, 0x0224}, {0x0001, 0x0238}, {0x0001, 0x024C}};
constexpr Place kCountOpen{0x0001, 0x0290};
constexpr Place kCountSize{0x0001, 0x02A4};
constexpr Place kCountClose{0x0001, 0x02B8};

// A short read of a file that holds no whole record at all: the stop stays the
// short read's, but its plain words say what the operator has to fix.
void ExplainEmptyDatabase(platform::DosFile& file, platform::IoStop& stop) {
  if (stop.code() != platform::doserr::ReadPastEnd) return;
  try {
    if (platform::RecordFileSize(file, kCountSize) == 0) {
      stop.SetReason("the player database holds no records");
    }
  } catch (const platform::IoStop&) {
    // The size is only wanted for the wording; the original stop stands.
  }
}

RecordBytes ReadRecordAt(Editor& editor, std::uint32_t index, const DatabasePlaces& at) {
  OpenDatabase db = OpenDatabaseFile(editor.machine.dos, DatabaseName(editor), at.open);
  const RecordBytes bytes = ReadDatabaseRecord(db, index, at);
  CloseDatabase(db, at.close);
  return bytes;
}

std::string RecordOperation(const RecordChange& change) {
  return "write record " + std::to_string(std::uint64_t{change.index} + 1) + " of";
}

}  // namespace

// No separator is put in: the file name stands directly behind the line.
Text DatabasePath(const Editor& editor) {
  return textout::UpperPath(editor.DataPath) + kDatabaseFileName;
}

Text DatabaseName(const Editor& editor) {
  const Text& written = editor.DataPathAsWritten;
  const Text& path = editor.DataPath;
  // Compared in place: a search asks for the name twice for every record.
  const bool sameLine = platform::SameIgnoringCase(written, path);
  return sameLine ? written + kDatabaseFileName : DatabasePath(editor);
}

OpenDatabase OpenDatabaseFile(platform::Dos& dos, const Text& path, Place place) {
  platform::SetFileMode(dos, kExclusiveReadWrite);
  return OpenDatabase{
      platform::OpenRecordFile(dos, path, static_cast<std::uint32_t>(kRecordSize), place)};
}

std::uint32_t DatabaseRecordCount(OpenDatabase& db, Place place) {
  return platform::RecordFileSize(db.file, place);
}

RecordBytes ReadDatabaseRecord(OpenDatabase& db, std::uint32_t index, const DatabasePlaces& at) {
  platform::SeekRecord(db.file, index, at.seek);
  RecordBytes bytes{};
  try {
    platform::ReadRecord(db.file, std::span<std::uint8_t>(bytes), at.io);
  } catch (platform::IoStop& stop) {
    ExplainEmptyDatabase(db.file, stop);
    throw;
  }
  return bytes;
}

void WriteDatabaseRecord(OpenDatabase& db, std::uint32_t index, const RecordBytes& bytes,
                         const DatabasePlaces& at) {
  platform::SeekRecord(db.file, index, at.seek);
  platform::WriteRecord(db.file, std::span<const std::uint8_t>(bytes), at.io);
}

// The editor never appends, and never writes back over a change it has not
// seen: both are checked under the same exclusive open as the write.
std::string WriteRecordChange(OpenDatabase& db, Journal& journal, const RecordChange& change,
                              const DatabasePlaces& at) {
  const std::uint32_t count = DatabaseRecordCount(db, at.seek);
  if (change.index >= count) {
    throw platform::IoStop(kRecordGone, at.seek, RecordOperation(change), db.file.name,
                           "the record is no longer in the file, which holds " +
                               std::to_string(count) + (count == 1 ? " record" : " records") +
                               " now; nothing was written");
  }
  const RecordBytes current = ReadDatabaseRecord(db, change.index, at);
  if (current != change.before) {
    throw platform::IoStop(kRecordChangedElsewhere, at.io, RecordOperation(change), db.file.name,
                           "another program changed the record since it was read; nothing was "
                           "written");
  }
  const JournalEntry entry =
      MakeJournalEntry(journal, DatabaseIdentity(db.file.hostPath), change.index + 1,
                       std::string(change.command), current, change.after, change.undoes);
  const bool journaled = JournalChange(*db.file.dos, journal, entry);
  WriteDatabaseRecord(db, change.index, change.after, at);
  return journaled && entry.before != entry.after ? entry.id : "";
}

void CloseDatabase(OpenDatabase& db, Place place) { platform::CloseFile(db.file, place); }

void ReadCurrentRecord(Editor& editor) {
  editor.CurrentRecordBytes = ReadRecordAt(editor, editor.CurrentIndex, kReadCurrent);
  editor.EditRecord = DecodeRecord(editor.CurrentRecordBytes);
}

void WriteCurrentRecord(Editor& editor, std::string_view command) {
  const RecordBytes bytes = EncodeRecord(editor.EditRecord);
  OpenDatabase db = OpenDatabaseFile(editor.machine.dos, DatabaseName(editor), kWriteCurrent.open);
  WriteRecordChange(db, editor.journal,
                    {editor.CurrentIndex, editor.CurrentRecordBytes, bytes, command, ""},
                    kWriteCurrent);
  editor.CurrentRecordBytes = bytes;
  // The screen never shows that the journal failed; the run says it at its end.
  if (editor.journal.notJournaled > 0) {
    platform::SayAtEndOfRun(editor.machine.endOfRun, "journal", NotJournaledLine(editor.journal));
  }
  CloseDatabase(db, kWriteCurrent.close);
}

void ReadSearchRecord(Editor& editor, std::uint32_t index) {
  editor.SearchRecord = DecodeRecord(ReadRecordAt(editor, index, kReadSearch));
}

std::uint32_t ReadSearchRecordCounting(Editor& editor, std::uint32_t index) {
  OpenDatabase db = OpenDatabaseFile(editor.machine.dos, DatabaseName(editor), kReadSearch.open);
  const RecordBytes bytes = ReadDatabaseRecord(db, index, kReadSearch);
  const std::uint32_t count = DatabaseRecordCount(db, kCountSize);
  CloseDatabase(db, kReadSearch.close);
  editor.SearchRecord = DecodeRecord(bytes);
  return count;
}

// The count is asked after every candidate of a search, so the open itself
// answers whether the file is there: only an open that fails asks FileExists,
// and a file that is not there counts 1 as always, while any other refusal
// stops the program as the open would after a successful FileExists.
std::uint32_t RecordCount(Editor& editor) {
  OpenDatabase db;
  try {
    db = OpenDatabaseFile(editor.machine.dos, DatabaseName(editor), kCountOpen);
  } catch (const platform::IoStop&) {
    if (!textout::FileExists(editor.machine.dos, DatabaseName(editor))) return 1;
    throw;
  }
  const std::uint32_t count = DatabaseRecordCount(db, kCountSize);
  CloseDatabase(db, kCountClose);
  return count;
}

}  // namespace editor
