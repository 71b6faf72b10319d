// `plyedit list`: every record on one row: its number, the names, the player
// number, the main statistics, and whether it is marked deleted.
#pragma once

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "editor/player_record.h"

namespace cli {

enum class ListFormat { Table, Csv, Json };

// The listing of the records (record 1 first) in the format.
std::string ListText(const std::vector<editor::RecordBytes>& records, ListFormat format, bool utf8);
int RunList(CommandContext& context, const platform::Text& databasePath, ListFormat format);

}  // namespace cli
