#include "cli/record_json.h"

#include "cli/name_text.h"
#include "editor/field_table.h"
#include "editor/record_hex.h"

namespace cli {

Json RecordObject(std::uint32_t number, const editor::RecordBytes& bytes) {
  const editor::PlayerRecord record = editor::DecodeRecord(bytes);
  Json object = Json::object();
  object[kRecordKey] = number;
  for (const editor::FieldRow& row : editor::FieldTable()) {
    if (editor::IsTextField(row)) {
      object[row.codeName] = ReversibleUnicode(editor::FieldTextValue(record, row));
    } else {
      object[row.codeName] = editor::FieldNumber(record, row);
    }
  }
  object[kBytesKey] = editor::RecordHex(bytes);
  return object;
}

}  // namespace cli
