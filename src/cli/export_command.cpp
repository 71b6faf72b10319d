/*
 * Reads the whole database, builds the export as one string in memory, then prints it or replaces
 * a file with it. The database is closed again before formatting starts, and a target that is one
 * of the program's own files is refused before anything is written. Both formats number the
 * records from 1, as the screen does, and put the raw bytes beside the decoded fields.
 */
#include "cli/export_command.h"

#include <utility>

#include "cli/command_database.h"
#include "cli/command_error.h"
#include "cli/csv.h"
#include "cli/record_json.h"
#include "editor/editor_state.h"
#include "editor/field_table.h"
#include "editor/record_hex.h"
#include "platform/dos/native_files.h"
#include "platform/utf8_text.h"
#include "textout/shown_text.h"

namespace cli {

namespace {

constexpr platform::Place kWriteExport{0x0003, 0x0088};

std::string JsonExport(const std::vector<editor::RecordBytes>& records,
                       const std::string& databasePath) {
  Json document = Json::object();
  document["format"] = kExportFormatName;
  document["version"] = kExportVersion;
  document["database"] = databasePath;
  document["count"] = records.size();
  // A reference to the array inside the document, so the records are added in place. With no
  // records it stays an empty array and the count is 0.
  Json& list = document["records"] = Json::array();
  for (std::size_t i = 0; i < records.size(); ++i) {
    list.push_back(RecordObject(static_cast<std::uint32_t>(i + 1), records[i]));
  }
  return document.dump(2) + "\n";
}

// Names as the screen's glyphs with their codes; the bytes column keeps what
// text cannot (a NUL, the tails behind the lengths).
std::string CsvExport(const std::vector<editor::RecordBytes>& records) {
  // The header and the rows walk the same field table in the same order, which keeps each value
  // under its name. An empty database gives the header line alone.
  std::vector<std::string> header{kRecordKey};
  for (const editor::FieldRow& row : editor::FieldTable()) header.push_back(row.codeName);
  header.push_back(kBytesKey);
  std::string out = CsvLine(header);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const editor::PlayerRecord record = editor::DecodeRecord(records[i]);
    std::vector<std::string> fields{std::to_string(i + 1)};
    for (const editor::FieldRow& row : editor::FieldTable()) {
      fields.push_back(editor::IsTextField(row)
                           ? textout::ShownText(editor::FieldTextValue(record, row), true)
                           : std::to_string(editor::FieldNumber(record, row)));
    }
    fields.push_back(editor::RecordHex(records[i]));
    out += CsvLine(fields);
  }
  return out;
}

}  // namespace

std::string ExportText(const std::vector<editor::RecordBytes>& records,
                       const std::string& databasePath, ExportFormat format) {
  return format == ExportFormat::Json ? JsonExport(records, databasePath) : CsvExport(records);
}

int RunExport(CommandContext& context, const platform::Text& databasePath, ExportFormat format,
              const std::string& file) {
  const DatabaseContents contents = ReadWholeDatabase(context, databasePath);
  const std::string text = ExportText(contents.records, contents.hostPath, format);
  // Tested before the file names below, since neither form names a file; a file really called "-"
  // can be given as "./-".
  if (file.empty() || file == "-") {
    context.out << text;
    return 0;
  }
  // The files the program keeps: written over, the players, the changes undo
  // puts back or the data directory's line would be lost; a twin in another
  // case would be found in their place next time.
  const std::pair<std::string, const char*> kept[] = {
      {contents.hostPath, "the database itself"},
      {context.journal.fileName, "the journal of changes"},
      {editor::kConfigFileName, "the configuration"},
  };
  // All three names are tested before the write, so a refusal leaves the target as it was.
  for (const auto& [path, what] : kept) {
    if (platform::StandsForFile(context.dos, file, path)) {
      throw CommandError("plyedit: " + platform::Printable(file) + " is " + what +
                         ", or its name in another case; the export was not written");
    }
  }
  platform::ReplaceNativeFile(context.dos, file, text, kWriteExport);
  return 0;
}

}  // namespace cli
