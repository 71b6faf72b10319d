// The rules of `plyedit undo`: the entry it takes, and whether the record may
// be put back as that entry found it. Pure: the caller reads the journal and
// the record, and writes under the same exclusive open it read in.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/journal_entry.h"

namespace editor {

// The newest entry of database that is not itself an undo (an entry naming
// the one it undoes), that no undo names and that is not passed over; nullptr
// when there is none. Another undo then takes the next older one.
const JournalEntry* FindUndoTarget(const std::vector<JournalEntry>& entries,
                                   const std::string& database,
                                   const std::set<std::string>& passedOver = {});

// What one undo puts back for target: target alone, or, for an import, every
// write of that import not yet undone, newest first (target is the first).
// An import holds the database's exclusive open for all of its writes, so
// they stand one after another among the entries of that database, all made
// by one run; an undo of a bad import gives the whole import back.
std::vector<const JournalEntry*> UndoneTogether(const std::vector<JournalEntry>& entries,
                                                const JournalEntry& target);

enum class UndoVerdict {
  PutBack,   // the record holds the entry's "after" bytes: its "before" bytes go back
  NotThere,  // it holds the "before" bytes: the write never landed or was put back
             // already, so the entry is passed over for the next older one
  Refused,   // anything else: nothing is written
};

struct UndoPlan {
  UndoVerdict verdict = UndoVerdict::Refused;
  // Why not, in plain words: what changed since, and by whom.
  std::string refusal;
};

// What may be done with target on the record as it is now (current is nullopt
// when the record is no longer in the file). A put-back is journaled as an
// entry of its own: command "undo", from current to target.before, undoes
// target.id.
UndoPlan PlanUndo(const std::vector<JournalEntry>& entries, const JournalEntry& target,
                  const std::optional<RecordBytes>& current, bool utf8);

// "record 3 (Zed): the set of 2024-05-01T10:15:00Z put back: GoldCoins: 0 -> 100"
// (with "would be put back" for a dry run, "is not in the file" for one passed over).
std::string UndoDescription(const JournalEntry& target, UndoVerdict verdict, bool dryRun,
                            bool utf8);

}  // namespace editor
