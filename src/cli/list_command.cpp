/*
 * Reads the whole database and renders it as one string in the chosen format. The three renderers
 * walk the same column table and resolve its field names to field rows once per listing. The table
 * and the CSV share Cells, which makes text of every value, while the JSON list keeps numbers and
 * booleans as such. The record number and the deleted mark have no field row and are recognised by
 * their column position.
 */
#include "cli/list_command.h"

#include <array>

#include "cli/command_database.h"
#include "cli/csv.h"
#include "cli/record_json.h"
#include "cli/text_table.h"
#include "editor/delete_player.h"
#include "editor/field_table.h"
#include "textout/shown_text.h"

namespace cli {

namespace {

using editor::PlayerRecord;

struct ListColumn {
  const char* header;    // the table's
  const char* key;       // CSV's and JSON's: the field's code name where it is one
  const char* codeName;  // the field shown; nullptr for the record number and the mark
};

// The order here is the order of the output. A new column belongs between the first and the last,
// which are found by position, and the array's size must grow with it.
constexpr std::array<ListColumn, 11> kColumns{{
    {"Record", "record", nullptr},
    {"Game name", "GameName", "GameName"},
    {"Real name", "RealName", "RealName"},
    {"Player #", "PlayerNumber", "PlayerNumber"},
    {"Visits", "VisitsToday", "VisitsToday"},
    {"Max HP", "MaxHitPoints", "MaxHitPoints"},
    {"Strength", "Strength", "Strength"},
    {"Defense", "Defense", "Defense"},
    {"Gold", "GoldCoins", "GoldCoins"},
    {"Wisdom", "WisdomPoints", "WisdomPoints"},
    {"Deleted", "deleted", nullptr},
}};

// With 11 columns the record number is column 0 and the mark column 10.
constexpr std::size_t kRecordColumn = 0;
constexpr std::size_t kDeletedColumn = kColumns.size() - 1;

// The field row of each column, looked up once per listing; nullptr for the
// record number and the mark.
using ColumnRows = std::array<const editor::FieldRow*, kColumns.size()>;

// Each codeName must be known to the field table, because Cells and JsonList dereference the row
// of every column but the first and the last.
ColumnRows RowsOfColumns() {
  ColumnRows rows{};
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    rows[c] = kColumns[c].codeName ? editor::FindFieldNamed(kColumns[c].codeName) : nullptr;
  }
  return rows;
}

// The null test comes first because the record number and the mark have no row to ask.
bool IsNameColumn(const ColumnRows& rows, std::size_t c) {
  return rows[c] && editor::IsTextField(*rows[c]);
}

// One row's cells as text; names readable, numbers plain.
std::vector<std::string> Cells(const ColumnRows& rows, std::size_t number,
                               const PlayerRecord& record, bool utf8) {
  std::vector<std::string> cells;
  cells.reserve(kColumns.size());
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    // The two columns without a row are dealt with before the branches that dereference rows[c].
    if (c == kRecordColumn) {
      cells.push_back(std::to_string(number));
    } else if (c == kDeletedColumn) {
      cells.push_back(editor::IsMarkedDeleted(record) ? "yes" : "no");
    } else if (IsNameColumn(rows, c)) {
      cells.push_back(textout::ReadableName(editor::FieldTextValue(record, *rows[c]), utf8));
    } else {
      cells.push_back(std::to_string(editor::FieldNumber(record, *rows[c])));
    }
  }
  return cells;
}

std::string Table(const std::vector<editor::RecordBytes>& records, bool utf8) {
  const ColumnRows fieldRows = RowsOfColumns();
  std::vector<TableColumn> columns;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    // Words line up on the left, numbers on the right so that their digits stand under each other.
    const bool left = IsNameColumn(fieldRows, c) || c == kDeletedColumn;
    columns.push_back({kColumns[c].header, left ? Align::Left : Align::Right});
  }
  std::vector<std::vector<std::string>> rows;
  rows.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    rows.push_back(Cells(fieldRows, i + 1, editor::DecodeRecord(records[i]), utf8));
  }
  return AlignedTable(columns, rows);
}

std::string Csv(const std::vector<editor::RecordBytes>& records) {
  const ColumnRows fieldRows = RowsOfColumns();
  std::vector<std::string> header;
  for (const ListColumn& c : kColumns) header.push_back(c.key);
  std::string out = CsvLine(header);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Names are asked for in UTF-8 whatever the caller's utf8 setting, which reaches only the
    // table; CSV and JSON therefore come out the same on every terminal.
    out += CsvLine(Cells(fieldRows, i + 1, editor::DecodeRecord(records[i]), true));
  }
  return out;
}

// An array of objects, one record to a line.
std::string JsonList(const std::vector<editor::RecordBytes>& records) {
  const ColumnRows fieldRows = RowsOfColumns();
  std::string out = "[";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord record = editor::DecodeRecord(records[i]);
    Json object = Json::object();
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
      const char* key = kColumns[c].key;
      if (c == kRecordColumn) {
        // Records are numbered from 1, so the vector's element 0 is listed as record 1.
        object[key] = i + 1;
      } else if (c == kDeletedColumn) {
        object[key] = editor::IsMarkedDeleted(record);
      } else if (IsNameColumn(fieldRows, c)) {
        object[key] = textout::ReadableName(editor::FieldTextValue(record, *fieldRows[c]), true);
      } else {
        object[key] = editor::FieldNumber(record, *fieldRows[c]);
      }
    }
    // The separator goes before each object, so no comma follows the last one. Two records give
    // "[", two indented lines with a comma after the first, and "]" on a line of its own; no
    // records give "[]".
    out += i == 0 ? "\n  " : ",\n  ";
    out += object.dump();
  }
  out += records.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace

std::string ListText(const std::vector<editor::RecordBytes>& records, ListFormat format,
                     bool utf8) {
  switch (format) {
    case ListFormat::Table: return Table(records, utf8);
    case ListFormat::Csv: return Csv(records);
    case ListFormat::Json: return JsonList(records);
  }
  // Reached only by a value outside the three formats.
  return "";
}

int RunList(CommandContext& context, const platform::Text& databasePath, ListFormat format) {
  // Nothing is printed until the whole database has been read and rendered.
  const DatabaseContents contents = ReadWholeDatabase(context, databasePath);
  context.out << ListText(contents.records, format, context.utf8);
  return 0;
}

}  // namespace cli
