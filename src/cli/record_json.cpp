/*
 * Decodes the bytes once and walks the field table, adding one key per row; the ordered JSON type
 * keeps insertion order, so the record number comes first and the hexadecimal bytes last.
 */
#include "cli/record_json.h"

#include "editor/field_table.h"
#include "editor/record_hex.h"
#include "textout/shown_text.h"

namespace cli {

Json RecordObject(std::uint32_t number, const editor::RecordBytes& bytes) {
  const editor::PlayerRecord record = editor::DecodeRecord(bytes);
  Json object = Json::object();
  object[kRecordKey] = number;
  for (const editor::FieldRow& row : editor::FieldTable()) {
    if (editor::IsTextField(row)) {
      object[row.codeName] = textout::ReversibleUnicode(editor::FieldTextValue(record, row));
    } else {
      object[row.codeName] = editor::FieldNumber(record, row);
    }
  }
  object[kBytesKey] = editor::RecordHex(bytes);
  return object;
}

}  // namespace cli
