/*
 * Reads the journal, selects entries and prints them in the chosen format. Remarks about skipped
 * lines or an absent journal go to the error stream, which keeps JSON on the output parseable.
 */
#include "cli/history_command.h"

#include "editor/journal_history.h"

namespace cli {

int RunHistory(CommandContext& context, std::size_t count, std::optional<std::uint32_t> record,
               HistoryFormat format) {
  const editor::JournalContents contents = editor::ReadJournal(context.dos, context.journal);
  const std::string skipped = editor::SkippedLinesLine(contents, context.journal);
  if (!skipped.empty()) context.err << skipped << "\n";
  const std::vector<editor::HistoryItem> items =
      editor::SelectHistory(contents.entries, count, record);
  if (format == HistoryFormat::Json) {
    context.out << editor::HistoryJson(items) << "\n";
  } else {
    for (const editor::HistoryItem& item : items) {
      context.out << editor::HistoryTextLine(item, context.utf8) << "\n";
    }
  }
  // A journal that was not found is only remarked on, after the regular output; the command still
  // returns 0.
  if (!contents.found) {
    context.err << "plyedit: no " << context.journal.fileName
                << " in the current directory: no change has been journaled here\n";
  }
  return 0;
}

}  // namespace cli
