// Values for the record's fields as the command line gets them (set's
// FIELD=VALUE, an import's JSON), checked as the screen's dialogs check them:
// the same ranges, text lengths and number syntax, the player number only in
// debug mode. A script can never store what the screen would refuse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/field_table.h"
#include "editor/player_record.h"

namespace cli {

using platform::Text;

// The row of a field named by its code name ("GoldCoins") or its screen key
// ("A"), in any case; nullptr for any other name.
const editor::FieldRow* FieldNamed(std::string_view name);

// A value given for a field (typed or imported): the PC characters of a text, or a number (the
// Fairy Rescue flag as 0 or 1). `problem` says why the text is no value of the
// field's kind at all (not a whole number, a character the PC lacks).
struct GivenValue {
  const editor::FieldRow* row = nullptr;
  std::string typed;  // as given, for messages
  Text text;
  std::int64_t number = 0;
  std::string problem;
};

// The value's syntax only: what the number prompt counts as a whole number
// (an empty text is 0), yes/no or 0/1 for Fairy Rescue, UTF-8 text for names.
GivenValue ReadFieldValue(const editor::FieldRow& row, std::string_view typed);
// Whether the record already holds the value.
bool HoldsValue(const editor::PlayerRecord& record, const GivenValue& value);
// Why the value cannot be stored, as one line naming the field, the value and
// what is allowed; empty when it can. The syntax's problem comes first.
std::string RefusalOf(const GivenValue& value, bool debug);
// Stores an accepted value; a name keeps the bytes behind its new length.
void StoreValue(editor::PlayerRecord& record, const GivenValue& value);

}  // namespace cli
