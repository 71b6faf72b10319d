/*
 * Builds the one-line texts that name a record and show a field's change; ChangeLine puts its part
 * behind a ready-made label such as RecordLabel returns.
 */
#include "cli/change_lines.h"

#include "textout/shown_text.h"

namespace cli {

std::string RecordLabel(std::uint64_t number, const editor::PlayerRecord& record, bool utf8) {
  return "record " + std::to_string(number) + " (" +
         textout::ReadableName(record.GameName.Get(), utf8) + ")";
}

std::string ChangeLine(const std::string& label, const editor::FieldRow& row,
                       const editor::PlayerRecord& before, const editor::PlayerRecord& after,
                       bool utf8) {
  // The same row reads both records, so the two values come from one field.
  return label + ": " + row.codeName + " " +
         editor::FieldValueText(editor::FieldValueOf(before, row), utf8) + " -> " +
         editor::FieldValueText(editor::FieldValueOf(after, row), utf8);
}

}  // namespace cli
