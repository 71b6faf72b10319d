#include "cli/undo_command.h"

#include <optional>
#include <set>

#include "cli/command_database.h"
#include "cli/command_error.h"
#include "editor/journal_undo.h"
#include "platform/utf8_text.h"

namespace cli {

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
    std::optional<editor::RecordBytes> current;
    if (target->record <= database.count) {
      current = ReadRecordBytes(database, target->record - 1);
    }
    const editor::UndoPlan plan =
        editor::PlanUndo(contents.entries, *target, current, context.utf8);
    const std::string description =
        editor::UndoDescription(*target, plan.verdict, dryRun, context.utf8);
    switch (plan.verdict) {
      case editor::UndoVerdict::NotThere:
        context.err << "plyedit: " << description << "\n";
        passedOver.insert(target->id);
        continue;
      case editor::UndoVerdict::Refused:
        throw CommandError(
            {"plyedit: cannot undo: " + plan.refusal, "plyedit: nothing was written"});
      case editor::UndoVerdict::PutBack: break;
    }
    if (!dryRun) {
      WriteChange(database, {target->record - 1, *current, target->before, "undo", target->id});
    }
    CloseForCommand(database);
    context.out << description << "\n";
    return 0;
  }
}

}  // namespace cli
