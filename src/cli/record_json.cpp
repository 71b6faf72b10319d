#include "cli/record_json.h"

#include "cli/name_text.h"
#include "editor/field_table.h"

namespace cli {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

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
  object[kBytesKey] = HexOf(bytes);
  return object;
}

std::string HexOf(const editor::RecordBytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::optional<editor::RecordBytes> BytesOfHex(std::string_view hex) {
  editor::RecordBytes bytes{};
  if (hex.size() != bytes.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexValue(hex[2 * i]);
    const int low = HexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace cli
