// PLYEDIT.JNL, the journal of changes, in the current directory beside
// PLYEDIT.CFG: an entry appended before every record write, read back for
// history and undo. It only grows; the operator trims it.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "editor/journal_entry.h"
#include "platform/dos/file_opening.h"

namespace editor {

inline constexpr const char* kJournalFileName = "PLYEDIT.JNL";

// The journal as one run keeps it.
struct Journal {
  Text fileName = kJournalFileName;
  // The time an entry is made; empty for the system's clock (a test sets its own).
  std::function<std::time_t()> clock;
  // Part of every id the run makes, so two runs never make the same id: the
  // process id unless set.
  std::string runTag;
  std::uint32_t made = 0;  // entries made this run; numbers the ids
  // The changes written without their entry, and why the first of them failed.
  std::uint32_t notJournaled = 0;
  std::string firstFailure;
};

// "2024-05-01T10:15:00Z".
std::string Iso8601Utc(std::time_t time);

// The name a database goes by in the journal: its absolute host path, links
// resolved, so that every way of reaching the file names it alike.
std::string DatabaseIdentity(const std::string& hostPath);

// The entry of a write of record (1-based) of database (DatabaseIdentity),
// with the time and an id of its own.
JournalEntry MakeJournalEntry(Journal& journal, const std::string& database, std::uint32_t record,
                              std::string command, const RecordBytes& before,
                              const RecordBytes& after, std::string undoes = "");

// Appends the entry; true when it is in the journal, or when the write changes
// no byte (there is nothing to get back, and an entry would only stand in
// front of the change the operator wants back). Never stops the program and
// never shows anything: a failure is counted in the journal, for the line
// NotJournaledLine gives at the end of the run.
bool JournalChange(platform::Dos& dos, Journal& journal, const JournalEntry& entry);

// "plyedit: 2 changes could not be journaled in PLYEDIT.JNL: ... (error 5); undo
// cannot put them back"; empty while every change was journaled.
std::string NotJournaledLine(const Journal& journal);

// What the journal holds as far as it can be read: the entries in the order
// written, and the lines skipped because they could not be read whole.
struct JournalContents {
  bool found = false;  // whether the file is there at all
  std::vector<JournalEntry> entries;
  std::uint32_t skipped = 0;
  std::uint32_t firstSkippedLine = 0;  // 1-based
  std::string firstProblem;
};

// Reads the whole journal; a file that is not there holds nothing. A failed
// read stops the program.
JournalContents ReadJournal(platform::Dos& dos, const Journal& journal);

// "plyedit: PLYEDIT.JNL: 2 lines skipped that could not be read whole (the
// first, line 7: cut short)"; empty when none was skipped.
std::string SkippedLinesLine(const JournalContents& contents, const Journal& journal);

}  // namespace editor
