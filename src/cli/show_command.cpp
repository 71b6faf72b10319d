/*
 * Shows one record either as labelled lines or as the export's JSON. RunShow reads the bytes and
 * closes the database before printing, and ShowText turns them into text without needing the file.
 */
#include "cli/show_command.h"

#include "cli/command_database.h"
#include "cli/record_json.h"
#include "editor/delete_player.h"
#include "editor/field_table.h"
#include "textout/shown_text.h"

namespace cli {

namespace {

// The flag's byte as the screen reads it (any byte but 0 is yes), and the
// byte itself when the module stored neither 0 nor 1.
std::string YesNo(std::int32_t flag) {
  // A flag of 5 gives "yes (5)", so an unusual byte is not hidden behind a plain "yes".
  if (flag == 0) return "no";
  if (flag == 1) return "yes";
  return "yes (" + std::to_string(flag) + ")";
}

std::string ValueText(const editor::PlayerRecord& record, const editor::FieldRow& row, bool utf8) {
  // Text rows are sorted out first because the two returns below read the field as a number.
  if (editor::IsTextField(row))
    return textout::ReadableName(editor::FieldTextValue(record, row), utf8);
  if (row.shown == editor::FieldShown::YesNo) return YesNo(editor::FieldNumber(record, row));
  return std::to_string(editor::FieldNumber(record, row));
}

}  // namespace

std::string ShowText(std::uint32_t number, std::uint32_t count, const editor::RecordBytes& bytes,
                     ShowFormat format, bool utf8) {
  // The JSON form works from the raw bytes; count and utf8 matter only to the plain form.
  if (format == ShowFormat::Json) return RecordObject(number, bytes).dump(2) + "\n";
  const editor::PlayerRecord record = editor::DecodeRecord(bytes);
  std::string out = "Record: " + std::to_string(number) + " of " + std::to_string(count) + "\n";
  for (const editor::FieldRow& row : editor::FieldTable()) {
    out += editor::FieldLabelText(row) + ": " + ValueText(record, row, utf8) + "\n";
  }
  // Worked out from the names and numbers by IsMarkedDeleted; the field table has no row for it.
  out += std::string("Deleted: ") + (editor::IsMarkedDeleted(record) ? "yes" : "no") + "\n";
  return out;
}

int RunShow(CommandContext& context, const platform::Text& databasePath, std::uint64_t number,
            ShowFormat format) {
  CommandDatabase database = OpenForCommand(context, databasePath);
  const std::uint32_t index = RecordIndex(database, number);
  const editor::RecordBytes bytes = ReadRecordBytes(database, index);
  CloseForCommand(database);
  // The index is zero-based, so adding 1 gives back the record number the user asked for.
  context.out << ShowText(index + 1, database.count, bytes, format, context.utf8);
  return 0;
}

}  // namespace cli
