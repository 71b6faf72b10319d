// The nineteen fields of a player record as data, one row per field: its
// command key, its stable name, its label on the record screen and how the
// value is shown there, the dialog that edits it, and what the reset does to it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "editor/player_record.h"

namespace editor {

// The highest number of visits a player may have in one day.
inline constexpr std::uint8_t kVisitsLimit = 20;
// The highest gold and wisdom a player may hold.
inline constexpr std::int32_t kGoldWisdomLimit = 2000000000;
// The player number that the reset and the deletion mark store.
inline constexpr std::int32_t kResetPlayerNumber = 160;

// The record field a row describes; the alternative says the field's width.
using FieldMember = std::variant<FileText<50> PlayerRecord::*, FileText<20> PlayerRecord::*,
                                 std::uint8_t PlayerRecord::*, std::int16_t PlayerRecord::*,
                                 std::int32_t PlayerRecord::*>;

// A label's place and text on the record screen; the value follows it directly.
struct FieldLabel {
  std::uint8_t column;  // 1-based
  std::uint8_t row;
  const char* text;  // colour-coded
};

// How the record screen shows the value, colour codes included.
enum class FieldShown : std::uint8_t {
  Name,          // the row's name colour, then the characters as stored
  PlayerNumber,  // "`@" and the number, 0 included
  Count,         // "`#None" for exactly 0, otherwise "`$" and the number
  Amount,        // as a count, the number with commas
  YesNo,         // "`0Nope!" for 0, "`@Yes! " for any other byte
};

enum class FieldDialog : std::uint8_t { TextField, NumberField, Toggle };

// The field's edit command. The prompts state the ranges for the operator in
// their own words; they are not built from the limits.
struct FieldEdit {
  FieldDialog dialog;
  std::uint8_t maxLength;  // text fields only
  const char* prompt;      // empty for the toggle
  const char* title;
  std::int32_t low;  // number fields only
  std::int32_t high;
  // 1-based cell where the edit redraws the value; row 0 for a field whose
  // edit redraws the whole screen instead.
  std::uint8_t column;
  std::uint8_t row;
  std::uint8_t blanks;  // spaces that clear the old value before the new one
};

// What "*" does to the field. A rule that changes the field shows its
// advisory after the change.
enum class ResetRule : std::uint8_t {
  Kept,                    // the names stay as they are
  SetTo160,                // always, with the advisory
  ZeroWhenAbove,           // when above 0, with the advisory
  ZeroWhenBelowThenAbove,  // when below 0 with the negative advisory, then when above 0
  ClearedSilently,         // always 0, without a message
};

struct FieldReset {
  ResetRule rule = ResetRule::Kept;
  const char* advisory = "";
  const char* negativeAdvisory = "";  // ZeroWhenBelowThenAbove only
};

struct FieldRow {
  char key;              // the command key, which is also the field's number on the screen
  const char* codeName;  // the record member's name; scripts name the field by it
  FieldMember field;
  FieldLabel label;
  FieldShown shown;
  const char* nameColour = "";  // names only: the colour code before the characters
  FieldEdit edit;
  FieldReset reset;
};

// All nineteen rows, in the order the record screen draws them, which is the
// order of its numbering.
std::span<const FieldRow> FieldTable();
// The row of a field key ("1"-"9", "0", "A"-"I"); nullptr for any other key.
const FieldRow* FindFieldRow(char key);
// The row of a code name ("RealName" ...); nullptr for any other name.
const FieldRow* FindFieldNamed(std::string_view codeName);
// The code names of the fields the reset looks at, in the order it looks at
// them; not the screen's order.
std::span<const std::string_view> ResetOrder();

// The label as the operator reads it on the record screen, without its key,
// padding and colon: "Real Name", "Gold Coins", "Fairy Rescue?".
Text FieldLabelText(const FieldRow& row);

bool IsTextField(const FieldRow& row);
// A number field's value widened to 32 bits: bytes unsigned, words with their sign.
std::int32_t FieldNumber(const PlayerRecord& record, const FieldRow& row);
// Stores a value into a number field, cut to the field's width.
void StoreFieldNumber(PlayerRecord& record, const FieldRow& row, std::int32_t value);
// A text field's characters, and a store that cuts at its maximum and keeps
// the bytes behind the new length.
Text FieldTextValue(const PlayerRecord& record, const FieldRow& row);
void StoreFieldText(PlayerRecord& record, const FieldRow& row, const Text& value);

// A field's value, whichever its kind: a name's characters (not the bytes
// behind its length), or a number widened as FieldNumber widens it.
using FieldValue = std::variant<std::int32_t, Text>;
FieldValue FieldValueOf(const PlayerRecord& record, const FieldRow& row);
// The value as the change lines show it: a name whole in quotes, codes
// included, as that is what changed (textout::ShownText); a number plain.
std::string FieldValueText(const FieldValue& value, bool utf8);

}  // namespace editor
