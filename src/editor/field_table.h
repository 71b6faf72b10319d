// The nineteen field edit commands as data: one row per field key, with the
// dialog that asks for the value, its texts and range, and the cell where the
// record screen shows the value.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "editor/player_record.h"

namespace editor {

// The highest number of visits a player may have in one day.
inline constexpr std::uint8_t kVisitsLimit = 20;
// The highest gold and wisdom a player may hold.
inline constexpr std::int32_t kGoldWisdomLimit = 2000000000;

enum class FieldDialog : std::uint8_t { TextField, NumberField, Toggle };

// The record field a row edits; the alternative says the field's width.
using FieldMember = std::variant<FileText<50> PlayerRecord::*, FileText<20> PlayerRecord::*,
                                 std::uint8_t PlayerRecord::*, std::int16_t PlayerRecord::*,
                                 std::int32_t PlayerRecord::*>;

// 1-based column and row of a field's value on the record screen; row 0 for a
// field whose edit redraws the whole screen instead.
struct FieldCell {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
};

struct FieldEditRow {
  char key;
  FieldMember field;
  FieldDialog dialog;
  std::uint8_t maxLength;  // text fields only
  const char* prompt;      // empty for the toggle
  const char* title;
  std::int32_t low;  // number fields only
  std::int32_t high;
  FieldCell cell;
  std::uint8_t blanks;  // spaces that clear the old value before the new one
};

// All nineteen rows, in the order of the record screen's numbering.
std::span<const FieldEditRow> FieldEditTable();
// The row of a field key ("1"-"9", "0", "A"-"I"); nullptr for any other key.
const FieldEditRow* FindFieldEditRow(char key);

// A number field's value widened to 32 bits: bytes unsigned, words with their sign.
std::int32_t FieldNumber(const PlayerRecord& record, const FieldEditRow& row);
// Stores a value into a number field, cut to the field's width.
void StoreFieldNumber(PlayerRecord& record, const FieldEditRow& row, std::int32_t value);
// A text field's characters, and a store that cuts at its maximum and keeps
// the bytes behind the new length.
Text FieldTextValue(const PlayerRecord& record, const FieldEditRow& row);
void StoreFieldText(PlayerRecord& record, const FieldEditRow& row, const Text& value);

}  // namespace editor
