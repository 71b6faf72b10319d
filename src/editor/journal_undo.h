// The rules of `plyedit undo`: the entry it takes, and whether the record may
// be put back as that entry found it. Pure: the caller reads the journal and
// the record, and writes under the same exclusive open it read in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/journal_entry.h"
#include "textout/coded_output.h"

namespace editor {

// The newest entry that is not itself an undo (an entry naming the one it
// undoes) and that no undo names; nullptr when there is none. Another undo
// then takes the next older one.
const JournalEntry* FindUndoTarget(const std::vector<JournalEntry>& entries);

struct UndoPlan {
  bool allowed = false;
  // Why not, in plain words: what changed since and by whom; nothing is written.
  std::string refusal;
};

// Whether target's "before" bytes may go back: only while the record holds
// target's "after" bytes exactly (current is nullopt when the record is no
// longer in the file). The undo is then journaled as an entry of its own:
// command "undo", from current to target.before, undoes target.id.
UndoPlan PlanUndo(const std::vector<JournalEntry>& entries, const JournalEntry& target,
                  const std::optional<RecordBytes>& current, const textout::CodedOutput& out,
                  bool utf8);

// "record 3 (Zed): the set of 2024-05-01T10:15:00Z put back: GoldCoins: 0 -> 100"
// (with "would be put back" for a dry run).
std::string UndoDescription(const JournalEntry& target, bool dryRun,
                            const textout::CodedOutput& out, bool utf8);

}  // namespace editor
