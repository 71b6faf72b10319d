/*
 * Makes journal entries, appends them to the journal file and reads them back. MakeJournalEntry
 * stamps an entry with its time and id, then JournalChange writes it as one line; the Journal
 * passed to both carries the id counter and the count of failed appends through the run.
 * ReadJournal decodes line by line and counts what it has to skip. NotJournaledLine and
 * SkippedLinesLine turn those counts into messages, empty when there is nothing to tell.
 */
#include "editor/journal_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/dos/line_files.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"
#include "platform/io_stop.h"

namespace editor {

namespace {

constexpr platform::Place kJournalRead{0x0001, 0x0410};

// The longer of the two formats in use gives 20 characters for a four-digit year. A format that
// outgrows the 32 bytes leaves the buffer's content undefined, as strftime's result is not looked
// at.
std::string UtcText(std::time_t time, const char* format) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

// The carriage return counts as blank, so an empty line ended by CR LF is passed over too.
bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Whether the journal's name leads to the database itself (a link made by
// mistake): its lines appended there would be read as players.
bool IsTheDatabase(platform::Dos& dos, const Journal& journal, const std::string& database) {
  struct stat journalFile {
  }, databaseFile{};
  try {
    const std::string host = platform::HostPath(*dos.sys, *dos.memory, journal.fileName);
    // Device and inode together identify a file whatever its name, so a hard link is recognised as
    // well as a symbolic one. If either Stat fails, as for a journal not yet created, the answer
    // is no.
    return dos.sys->Stat(host.c_str(), &journalFile) == 0 &&
           dos.sys->Stat(database.c_str(), &databaseFile) == 0 &&
           journalFile.st_dev == databaseFile.st_dev && journalFile.st_ino == databaseFile.st_ino;
  } catch (const platform::IoStop&) {
    return false;  // the append that follows says why the name cannot be used
  }
}

}  // namespace

std::string Iso8601Utc(std::time_t time) { return UtcText(time, "%Y-%m-%dT%H:%M:%SZ"); }

std::string DatabaseIdentity(const std::string& hostPath) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::weakly_canonical(hostPath, ec);
  // Without the links resolved, an absolute path with its dots folded is the next best; failing
  // that, the name is used as given.
  if (ec) path = std::filesystem::absolute(hostPath, ec).lexically_normal();
  return ec ? hostPath : path.string();
}

JournalEntry MakeJournalEntry(Journal& journal, const std::string& database, std::uint32_t record,
                              std::string command, const RecordBytes& before,
                              const RecordBytes& after, std::string undoes) {
  const std::time_t now = journal.clock ? journal.clock() : std::time(nullptr);
  // Set once and then kept, so all ids of a run share the tag.
  if (journal.runTag.empty()) journal.runTag = std::to_string(getpid());
  JournalEntry entry;
  // The counter tells apart entries made in the same second: with tag 4321 the first id could be
  // "20240501T101500Z-4321-1", the next ending in "-2".
  entry.id =
      UtcText(now, "%Y%m%dT%H%M%SZ") + "-" + journal.runTag + "-" + std::to_string(++journal.made);
  entry.time = Iso8601Utc(now);
  entry.database = database;
  entry.record = record;
  entry.command = std::move(command);
  entry.before = before;
  entry.after = after;
  entry.undoes = std::move(undoes);
  return entry;
}

bool JournalChange(platform::Dos& dos, Journal& journal, const JournalEntry& entry) {
  if (entry.before == entry.after) return true;
  platform::AppendOutcome outcome =
      IsTheDatabase(dos, journal, entry.database)
          ? platform::AppendOutcome{platform::doserr::AccessDenied, "it is the database itself"}
          : platform::AppendLine(dos, journal.fileName, JournalLine(entry));
  if (outcome.error == 0) return true;
  // The count is compared before it is raised, so only the first failure leaves its reason while
  // later ones just add to the count.
  if (journal.notJournaled++ == 0) {
    journal.firstFailure = outcome.reason + " (error " + std::to_string(outcome.error) + ")";
  }
  return false;
}

std::string NotJournaledLine(const Journal& journal) {
  if (journal.notJournaled == 0) return "";
  const bool one = journal.notJournaled == 1;
  return "plyedit: " + std::to_string(journal.notJournaled) + (one ? " change" : " changes") +
         " could not be journaled in " + journal.fileName + ": " + journal.firstFailure +
         "; undo cannot put " + (one ? "it" : "them") + " back";
}

JournalContents ReadJournal(platform::Dos& dos, const Journal& journal) {
  JournalContents contents;
  std::uint32_t number = 0;
  // A last line without its LF is used when it reads whole: then only the LF
  // is missing, as the parser refuses a line cut anywhere before its last brace.
  contents.found =
      platform::ReadLines(dos, journal.fileName, kJournalRead, [&](std::string_view line, bool) {
        // Counted before the blank test, so the number reported matches the line's place in the
        // file.
        ++number;
        if (Blank(line)) return;
        DecodedLine read = DecodeJournalLine(line);
        if (read.entry) {
          contents.entries.push_back(std::move(*read.entry));
          return;
        }
        // A bad line does not end the reading; good entries after it are still collected.
        if (contents.skipped++ == 0) {
          contents.firstSkippedLine = number;
          contents.firstProblem = read.problem;
        }
      });
  return contents;
}

std::string SkippedLinesLine(const JournalContents& contents, const Journal& journal) {
  if (contents.skipped == 0) return "";
  const std::string where =
      "line " + std::to_string(contents.firstSkippedLine) + ": " + contents.firstProblem;
  // One skipped line gets its own wording, as "the first" would make no sense there.
  if (contents.skipped == 1) {
    return "plyedit: " + journal.fileName + ": 1 line skipped that could not be read whole (" +
           where + ")";
  }
  return "plyedit: " + journal.fileName + ": " + std::to_string(contents.skipped) +
         " lines skipped that could not be read whole (the first, " + where + ")";
}

}  // namespace editor
