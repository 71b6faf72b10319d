/*
 * Decides which journal entries an undo takes and whether a record may be put back. FindUndoTarget
 * picks the newest candidate, UndoneTogether widens it to the rest of its import, PlanUndo
 * compares a record's present bytes with the entry, and UndoDescription words the outcome. The
 * target is located in the entries by address, so it must be an element of that same vector, not a
 * copy.
 */
#include "editor/journal_undo.h"

#include "editor/journal_history.h"
#include "textout/shown_text.h"

namespace editor {

namespace {

std::string RecordNamed(const JournalEntry& e, bool utf8) {
  return "record " + std::to_string(e.record) + " (" +
         textout::ReadableName(DecodeRecord(e.before).GameName.Get(), utf8) + ")";
}

// The journal's own account of a change it holds: "the set of 2024-05-01T10:15:00Z".
std::string ChangeNamed(const JournalEntry& e) {
  return "the " + PrintableAscii(e.command) + " of " + PrintableAscii(e.time);
}

// A later entry of the same record that left it as it is now, if the journal has one.
const JournalEntry* LaterChangeThatLeft(const std::vector<JournalEntry>& entries,
                                        const JournalEntry& target, const RecordBytes& current) {
  const JournalEntry* found = nullptr;
  bool after = false;
  // Runs oldest to newest and keeps overwriting found, so the newest match wins when several later
  // entries left the same bytes.
  for (const JournalEntry& e : entries) {
    if (&e == &target) {
      after = true;
    } else if (after && e.database == target.database && e.record == target.record &&
               e.after == current) {
      found = &e;
    }
  }
  return found;
}

// The tag of the run that made an entry: ids are TIME-TAG-N.
std::string RunTagOf(const std::string& id) {
  const std::size_t first = id.find('-');
  const std::size_t last = id.rfind('-');
  // For "T-ab-7" the dashes stand at 1 and 4, so the tag is "ab". With a single dash last equals
  // first, and the empty tag makes UndoneTogether return the target alone.
  if (first == std::string::npos || last <= first) return "";
  return id.substr(first + 1, last - first - 1);
}

}  // namespace

std::vector<const JournalEntry*> UndoneTogether(const std::vector<JournalEntry>& entries,
                                                const JournalEntry& target) {
  std::vector<const JournalEntry*> together{&target};
  constexpr const char* kImport = "import";
  const std::string run = RunTagOf(target.id);
  if (target.command != kImport || run.empty()) return together;
  std::set<std::string> undone;
  for (const JournalEntry& e : entries) {
    if (!e.undoes.empty()) undone.insert(e.undoes);
  }
  auto it = entries.rbegin();
  while (it != entries.rend() && &*it != &target) ++it;
  // Starts one step past target, which is already in the list, and goes on towards older entries.
  for (++it; it != entries.rend(); ++it) {
    if (it->database != target.database) continue;
    // Entries of other databases may lie in between and were skipped above; the first entry of
    // this database from another command or run ends the import.
    if (it->command != kImport || RunTagOf(it->id) != run) break;
    if (undone.count(it->id) == 0) together.push_back(&*it);
  }
  return together;
}

const JournalEntry* FindUndoTarget(const std::vector<JournalEntry>& entries,
                                   const std::string& database,
                                   const std::set<std::string>& passedOver) {
  const std::set<std::string> undone = UndoneIds(entries);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // Undo entries are never targets, so repeated undos walk back through older changes instead of
    // reversing each other.
    if (it->database == database && it->undoes.empty() && undone.count(it->id) == 0 &&
        passedOver.count(it->id) == 0) {
      return &*it;
    }
  }
  return nullptr;
}

UndoPlan PlanUndo(const std::vector<JournalEntry>& entries, const JournalEntry& target,
                  const std::optional<RecordBytes>& current, bool utf8) {
  const std::string what = RecordNamed(target, utf8);
  if (!current) return {UndoVerdict::Refused, what + " is no longer in the file"};
  // The after bytes are tested first, so an entry whose before and after are equal gives PutBack,
  // not NotThere.
  if (*current == target.after) return {UndoVerdict::PutBack, ""};
  if (*current == target.before) return {UndoVerdict::NotThere, ""};
  std::string refusal = what + " was changed since " + ChangeNamed(target) + ": " +
                        ChangesText(target.after, *current, utf8) + "; ";
  if (const JournalEntry* later = LaterChangeThatLeft(entries, target, *current)) {
    refusal += "by " + ChangeNamed(*later);
  } else {
    refusal += "by another program (the game module, most likely) or a change not journaled";
  }
  return {UndoVerdict::Refused, refusal};
}

std::string UndoDescription(const JournalEntry& target, UndoVerdict verdict, bool dryRun,
                            bool utf8) {
  const std::string what = RecordNamed(target, utf8) + ": " + ChangeNamed(target);
  if (verdict == UndoVerdict::NotThere) {
    return what + " is not in the file (its write never landed or was put back); passed over";
  }
  // The change is told in the direction of the undo, from after to before. Every verdict but
  // NotThere gets this wording.
  return what + (dryRun ? " would be put back: " : " put back: ") +
         ChangesText(target.after, target.before, utf8);
}

}  // namespace editor
