/*
 * Marks one record deleted in a single journaled write: the bytes are read, decoded, marked,
 * encoded again and written back. The database is closed before the message is printed, so slow
 * output does not hold the file.
 */
#include "cli/delete_command.h"

#include <string>

#include "cli/change_lines.h"
#include "cli/command_database.h"
#include "editor/delete_player.h"
#include "textout/shown_text.h"

namespace cli {

namespace {

// The screen's note after the mark, its "|" line break a blank.
std::string DeletionNote() {
  std::string note = editor::kRecordDeletionNote;
  // Erasing joins the two sides of the bar, so a blank between them has to come from the note
  // itself.
  for (std::size_t bar = note.find('|'); bar != std::string::npos; bar = note.find('|')) {
    note.erase(bar, 1);
  }
  while (!note.empty() && note.back() == ' ') note.pop_back();
  return note;
}

}  // namespace

int RunDelete(CommandContext& context, const platform::Text& databasePath, std::uint64_t number) {
  CommandDatabase database = OpenForCommand(context, databasePath);
  const std::uint32_t index = RecordIndex(database, number);
  const editor::RecordBytes before = ReadRecordBytes(database, index);
  editor::PlayerRecord record = editor::DecodeRecord(before);
  // The message below describes the player as he was before the mark.
  const editor::PlayerRecord old = record;
  editor::MarkDeleted(record);
  WriteChange(database, {index, before, editor::EncodeRecord(record), "delete", ""});
  CloseForCommand(database);
  context.out << RecordLabel(number, old, context.utf8) << ", known as "
              << textout::ReadableName(old.RealName.Get(), context.utf8) << ", is marked deleted.\n"
              << DeletionNote() << "\n";
  return 0;
}

}  // namespace cli
