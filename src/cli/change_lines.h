// How the commands tell a record and what they change in it, one line each:
// "record 3 (Lady Falconer): GoldCoins 2000000000 -> 5".
#pragma once

#include <cstdint>
#include <string>

#include "editor/field_table.h"
#include "editor/player_record.h"

namespace cli {

// "record 3 (Lady Falconer)": the number as the screen shows it, the game
// name readable.
std::string RecordLabel(std::uint64_t number, const editor::PlayerRecord& record, bool utf8);
// The label, the field's code name, its value before and after.
std::string ChangeLine(const std::string& label, const editor::FieldRow& row,
                       const editor::PlayerRecord& before, const editor::PlayerRecord& after,
                       bool utf8);

}  // namespace cli
