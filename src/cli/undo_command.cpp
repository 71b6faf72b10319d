#include "cli/undo_command.h"

#include <optional>
#include <set>
#include <vector>

#include "cli/command_database.h"
#include "cli/command_error.h"
#include "cli/held_signals.h"
#include "editor/journal_undo.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

// An entry to be put back, and what its record holds now.
struct PutBack {
  const editor::JournalEntry* entry;
  editor::RecordBytes current;
};

std::string Records(std::size_t n) { return n == 1 ? "1 record" : std::to_string(n) + " records"; }

}  // namespace

int RunUndo(CommandContext& context, const platform::Text& databasePath, bool dryRun) {
  CommandDatabase database = OpenForCommand(context, databasePath);
  // Read under the open: every entry for this database is appended under an
  // open like it, so none can appear between the reading and the write.
  const editor::JournalContents contents = editor::ReadJournal(context.dos, context.journal);
  const std::string skipped = editor::SkippedLinesLine(contents, context.journal);
  if (!skipped.empty()) context.err << skipped << "\n";
  const std::string identity = editor::DatabaseIdentity(database.db.file.hostPath);
  std::set<std::string> passedOver;
  for (;;) {
    const editor::JournalEntry* target =
        editor::FindUndoTarget(contents.entries, identity, passedOver);
    if (!target) {
      throw CommandError("plyedit: nothing to undo: " + context.journal.fileName +
                         (contents.found ? " holds no change to " +
                                               platform::Printable(database.db.file.hostPath) +
                                               " that is not undone"
                                         : " is not in the current directory"));
    }
    // Every record of the change is checked before any is written: an import
    // is put back whole or not at all.
    std::vector<PutBack> putBacks;
    std::vector<std::string> refusals;
    for (const editor::JournalEntry* entry : editor::UndoneTogether(contents.entries, *target)) {
      std::optional<editor::RecordBytes> current;
      if (entry->record <= database.count) {
        current = ReadRecordBytes(database, entry->record - 1);
      }
      const editor::UndoPlan plan =
          editor::PlanUndo(contents.entries, *entry, current, context.utf8);
      switch (plan.verdict) {
        case editor::UndoVerdict::NotThere:
          context.err << "plyedit: "
                      << editor::UndoDescription(*entry, plan.verdict, dryRun, context.utf8)
                      << "\n";
          passedOver.insert(entry->id);
          break;
        case editor::UndoVerdict::Refused:
          refusals.push_back("plyedit: cannot undo: " + plan.refusal);
          break;
        case editor::UndoVerdict::PutBack: putBacks.push_back({entry, *current}); break;
      }
    }
    if (!refusals.empty()) {
      refusals.push_back("plyedit: nothing was written");
      throw CommandError(refusals);
    }
    if (putBacks.empty()) continue;

    if (!dryRun) {
      HeldEndSignals held;
      std::size_t done = 0;
      try {
        for (const PutBack& p : putBacks) {
          WriteChange(database,
                      {p.entry->record - 1, p.current, p.entry->before, "undo", p.entry->id});
          ++done;
        }
      } catch (platform::IoStop& stop) {
        // Each record put back is journaled as such: another undo takes the rest.
        if (putBacks.size() > 1) {
          stop.SetReason(stop.reason() + "; " + std::to_string(done) + " of " +
                         Records(putBacks.size()) +
                         " were put back, and plyedit undo puts back the rest");
        }
        throw;
      }
    }
    CloseForCommand(database);
    for (const PutBack& p : putBacks) {
      context.out << editor::UndoDescription(*p.entry, editor::UndoVerdict::PutBack, dryRun,
                                             context.utf8)
                  << "\n";
    }
    if (putBacks.size() > 1) {
      context.out << (dryRun ? "dry run: " : "undone: ") << Records(putBacks.size())
                  << (dryRun ? " would be put back; nothing was written\n" : " put back\n");
    }
    return 0;
  }
}

}  // namespace cli
